/*
 * Keeps for each address one moment, at which all its spending is forgiven, instead of a count.
 * The public methods lock the mutex, and the Locked ones rely on it.
 */
#include "server/GuessLimit.h"

#include <algorithm>

namespace morqi::server {

bool Allowance::allows(const std::string& address, Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    return allowsLocked(address, now);
}

void Allowance::spend(const std::string& address, Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    spendLocked(address, now);
}

bool Allowance::take(const std::string& address, Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    if (!allowsLocked(address, now))
        return false;
    spendLocked(address, now);
    return true;
}

bool Allowance::allowsLocked(const std::string& address, Clock::time_point now) const {
    const auto found = clearedAt.find(address);
    // With 20 free and 10 seconds each, 20 spends at once put the moment 200 seconds ahead; the
    // next must wait until it is within 190.
    return found == clearedAt.end() || found->second - now <= (free - 1) * each;
}

void Allowance::spendLocked(const std::string& address, Clock::time_point now) {
    if (now >= nextSweep) {
        // An entry that has passed allows as much as no entry, so dropping it changes no answer.
        std::erase_if(clearedAt, [now](const auto& entry) { return entry.second <= now; });
        nextSweep = now + each;
    }
    Clock::time_point& cleared = clearedAt[address];
    cleared = std::max(cleared, now) + each;
}

} // namespace morqi::server
