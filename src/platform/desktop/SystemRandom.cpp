#include "platform/desktop/SystemRandom.h"

#include <QRandomGenerator>
#include <QUuid>

#include <cmath>

namespace morqi {

std::uint32_t SystemRandom::secureBelow(std::uint32_t span) {
    return QRandomGenerator::system()->generate() % span;
}

float SystemRandom::range(float least, float most) {
    // Dividing by the largest draw, and not by one more, includes the upper bound.
    const double share = QRandomGenerator::global()->generate() / double{QRandomGenerator::max()};
    return std::lerp(least, most, static_cast<float>(share));
}

std::string SystemRandom::guid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

} // namespace morqi
