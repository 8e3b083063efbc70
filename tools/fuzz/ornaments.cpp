// The service's ornament file.

#include "Target.h"
#include "game/online/OkimonoData.h"

#include <cmath>

namespace morqi {

void tryInput(const std::string& text) {
    constexpr float kScreenWidth = 1080, kScreenHeight = 1920;
    const auto records = OkimonoData::parse(text);
    if (!records)
        return;
    for (const OkimonoDataRecord& record : *records) {
        // Corners are fractions of the screen: from 0.25 to 0.75 across is 0.5 * 1080 = 540
        // pixels.
        const float width = (record.max.x - record.min.x) * kScreenWidth;
        const float middle = (record.min.y + record.max.y) / 2 * kScreenHeight;
        require(record.AspectRate > 0, "an ornament has a shape");
        // NaN fails every comparison, so this catches it along with infinities and huge values.
        for (const float pixels : {width, width / record.AspectRate, middle})
            require(std::abs(pixels) < 1e6f, "an ornament has a place and a size that can be laid out");
    }
}

} // namespace morqi
