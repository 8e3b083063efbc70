/*
 * Draws today's moon from the year's table. Full and new days have a fixed drawing; on other days
 * the table row's phase and subsolar longitude choose between crescent and gibbous, the lit side
 * and the width of the oval that shapes the edge.
 */
#include "game/event/Moon.h"

#include "game/event/MoonTable.h"

namespace morqi {
namespace {

using namespace std::chrono;

ClockReading readingOf(LocalTime time) {
    // Adding the offset to the UTC instant gives the local wall clock time.
    return ClockReading(time.instant.time_since_epoch() + time.utcOffset);
}

/// The zone's offset in whole hours, toward zero.
int jisaOf(LocalTime time) {
    return static_cast<int>(duration_cast<hours>(time.utcOffset).count());
}

} // namespace

void Moon::getRealMoonJSONData() {
    const LocalTime time = now();
    const MoonTable table = MoonTable::forYear(time.year());
    switch (table.checkFullMoon(readingOf(time), jisaOf(time))) {
    case MoonDay::Full:
        monthDisplayAdjustment(0, false, false);
        fullMoonObj.show();
        break;
    case MoonDay::New:
        monthDisplayAdjustment(1, true, true);
        break;
    case MoonDay::Ordinary:
        const MoonLight light = table.row(table.rowAt(readingOf(time), jisaOf(time)));
        monthDisplayCalculation(light.phase, light.subsolarLongitude);
    }
}

void Moon::monthDisplayCalculation(float _phase, float _subsolar_lon) {
    // Phase 75 gives a gibbous moon with an oval of 0.5, 20 a crescent with 0.6, and 50 a crescent
    // with 0, a straight edge.
    constexpr float kHalf = 50;
    const bool isLeftLit = _subsolar_lon < 0;
    if (_phase > kHalf)
        unmask_monthDisplayAdjustment((_phase - kHalf) / kHalf, isLeftLit, !isLeftLit);
    else
        monthDisplayAdjustment((kHalf - _phase) / kHalf, !isLeftLit, isLeftLit);
}

void Moon::draw(const Disc& disc, float ovalWidth, bool coverLeft, bool coverRight) {
    disc.left.setShown(coverLeft);
    disc.right.setShown(coverRight);
    // Only the disc's own picture stays up, so the full moon has to be shown after the drawing.
    for (const SceneObject& picture : {crescent.whole, gibbous.whole, SceneObject(fullMoonObj)})
        picture.setShown(picture == disc.whole);
    disc.oval.setScaleX(ovalWidth);
}

void Moon::debugFullMoon() {
    constexpr int kDays = 362;
    const LocalTime time = now();
    const MoonTable table = MoonTable::forYear(time.year());
    const ClockReading firstNoon = local_days((time.year() == 2024 ? 2024y : 2025y) / January / 2) + 12h;
    for (int day = 0; day < kDays; ++day)
        table.checkFullMoon(firstNoon + days(day), jisaOf(time));
}

} // namespace morqi
