#pragma once
// Slows down whoever tries key after key, or code after code.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace morqi::server {

/// An address may be wrong kFreeGuesses times in a row, and after that once in each kForgivenAfter.
/// Safe to share between threads.
class GuessLimit {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kFreeGuesses = 20;
    static constexpr std::chrono::seconds kForgivenAfter{10};

    bool allows(const std::string& address, Clock::time_point now = Clock::now());
    void countWrongGuess(const std::string& address, Clock::time_point now = Clock::now());

private:
    std::mutex mutex;
    /// When all the wrong guesses of each address will have been forgiven.
    std::unordered_map<std::string, Clock::time_point> clearedAt;
    Clock::time_point nextSweep;
};

} // namespace morqi::server
