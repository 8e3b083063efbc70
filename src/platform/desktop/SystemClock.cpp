#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace morqi {

namespace chrono = std::chrono;

LocalTime SystemClock::now() const {
    return inLocalZone(chrono::floor<chrono::milliseconds>(chrono::system_clock::now()));
}

Seconds SystemClock::uptime() const {
    // Unlike the steady clock, this one counts the time that the machine spends suspended.
    timespec time{};
    ::clock_gettime(CLOCK_BOOTTIME, &time);
    return chrono::seconds(time.tv_sec) + chrono::nanoseconds(time.tv_nsec);
}

LocalTime SystemClock::inLocalZone(Instant instant) {
    // The C library reads the zone only once unless asked, and the player may travel with the game open.
    ::tzset();
    const std::time_t seconds = chrono::floor<chrono::seconds>(instant).time_since_epoch().count();
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return {instant, chrono::seconds(local.tm_gmtoff)};
}

} // namespace morqi
