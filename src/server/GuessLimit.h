#pragma once
// Slows down whoever tries key after key, or code after code, and whoever makes locker after locker.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace morqi::server {

/// An address may do a thing `free` times in a row, and after that once in each `each`: a bucket that leaks
/// one of its marks in each period. Safe to share between threads.
class Allowance {
public:
    using Clock = std::chrono::steady_clock;

    Allowance(int free, Clock::duration each) : free(free), each(each) {}

    bool allows(const std::string& address, Clock::time_point now = Clock::now());
    void spend(const std::string& address, Clock::time_point now = Clock::now());
    /// Spends one if it is allowed, at once, so that two threads cannot both take the last.
    bool take(const std::string& address, Clock::time_point now = Clock::now());

private:
    bool allowsLocked(const std::string& address, Clock::time_point now) const;
    void spendLocked(const std::string& address, Clock::time_point now);

    const int free;
    const Clock::duration each;
    std::mutex mutex;
    /// When all that each address has spent will have been forgiven.
    std::unordered_map<std::string, Clock::time_point> clearedAt;
    Clock::time_point nextSweep;
};

/// An address may be wrong kFreeGuesses times in a row, and after that once in each kForgivenAfter.
class GuessLimit {
public:
    using Clock = Allowance::Clock;
    static constexpr int kFreeGuesses = 20;
    static constexpr std::chrono::seconds kForgivenAfter{10};

    bool allows(const std::string& address, Clock::time_point now = Clock::now()) {
        return wrong.allows(address, now);
    }
    void countWrongGuess(const std::string& address, Clock::time_point now = Clock::now()) {
        wrong.spend(address, now);
    }

private:
    Allowance wrong{kFreeGuesses, kForgivenAfter};
};

} // namespace morqi::server
