#pragma once
// Asks about once a second whether the internet can be reached.

#include "game/core/GameComponent.h"

namespace morqi {

namespace InternetAccessChecker {

/// Tries the probe addresses of the settings in order, each for `timeOut`, until one answers.
Routine Check(const Platform& platform, std::function<void(bool)> callback, std::chrono::seconds timeOut);

} // namespace InternetAccessChecker

class CheckInternet : public GameComponent {
public:
    using GameComponent::GameComponent;

    void onStart() override { start(CheckCoroutine()); }

    /// What the last finished probe found; false until one has finished.
    static bool GetInternet() { return ableToInternet; }
    /// One more probe.
    void Check() { start(probe()); }
    static void FinishedCheckInternetAccess(bool isSuccess) { ableToInternet = isSuccess; }

private:
    Routine CheckCoroutine();
    Routine probe() const;

    static inline bool ableToInternet = false;
};

} // namespace morqi
