#include "engine/view/Beat.h"

#include <cmath>
#include <numbers>

namespace morqi::view {
namespace {

constexpr qreal kFrameRate = 60;

std::vector<Beat*> beats;

} // namespace

// Slow beats start out of step with each other, so that they do not all repaint in the same frame.
Beat::Beat(QQuickItem* parent)
    : QQuickItem(parent), nextTick(std::fmod(static_cast<qreal>(beats.size()) * std::numbers::phi, 1)) {
    beats.push_back(this);
}

Beat::~Beat() {
    std::erase(beats, this);
}

void Beat::advanceAll(qreal seconds) {
    // By index, because a tick may create or destroy beats.
    for (std::size_t i = 0; i < beats.size(); ++i)
        if (beats[i]->running && beats[i]->isVisible())
            beats[i]->advance(seconds);
}

void Beat::advance(qreal seconds) {
    uncounted += seconds;
    nextTick += seconds * rate;
    if (nextTick < 1 && rate < kFrameRate)
        return;
    nextTick = std::fmod(nextTick, 1);
    time += std::exchange(uncounted, 0) * speed;
    emit timeChanged();
}

} // namespace morqi::view
