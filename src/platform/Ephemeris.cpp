#include "platform/Ephemeris.h"

#include <cmath>
#include <libnova/lunar.h>
#include <libnova/solar.h>
#include <numbers>

namespace morqi {
namespace {

constexpr double kJulianDayOfEpoch = 2440587.5;
/// The smallest term of the lunar series that is summed. The whole series takes far longer, and moves a
/// full moon by less than a minute.
constexpr double kPrecision = 1e-5;

double cosine(double degrees) {
    return std::cos(degrees * std::numbers::pi / 180);
}

} // namespace

MoonLight moonLightAt(Instant instant) {
    const double julianDay = kJulianDayOfEpoch + Seconds(instant.time_since_epoch()) / std::chrono::days(1);
    ln_lnlat_posn moon{};
    ln_lnlat_posn sun{};
    ln_get_lunar_ecl_coords(julianDay, &moon, kPrecision);
    ln_get_solar_ecl_coords(julianDay, &sun);

    const double aheadOfSun = moon.lng - sun.lng;
    return {.phase = static_cast<float>(50 * (1 - cosine(moon.lat) * cosine(aheadOfSun))),
            .subsolarLongitude = static_cast<float>(std::remainder(180 - aheadOfSun, 360))};
}

} // namespace morqi
