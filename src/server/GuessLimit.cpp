#include "server/GuessLimit.h"

#include <algorithm>

namespace morqi::server {

bool GuessLimit::allows(const std::string& address, Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    const auto found = clearedAt.find(address);
    return found == clearedAt.end() || found->second - now <= (kFreeGuesses - 1) * kForgivenAfter;
}

void GuessLimit::countWrongGuess(const std::string& address, Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    if (now >= nextSweep) {
        std::erase_if(clearedAt, [now](const auto& entry) { return entry.second <= now; });
        nextSweep = now + kForgivenAfter;
    }
    Clock::time_point& cleared = clearedAt[address];
    cleared = std::max(cleared, now) + kForgivenAfter;
}

} // namespace morqi::server
