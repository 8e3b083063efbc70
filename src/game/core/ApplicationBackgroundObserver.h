#pragma once
// Tells the game when the player leaves it and when they come back. There is one for the whole run.

#include "platform/Device.h"

#include <utility>

namespace morqi {

/// Makes one event of the device's two: a pause followed by a loss of focus is one departure.
class ApplicationBackgroundObserver {
public:
    explicit ApplicationBackgroundObserver(Device& device)
        : pause(device.pauseChanged.subscribe([this](bool paused) { ChangeBackgroundStatus(paused); })),
          focus(device.focusChanged.subscribe([this](bool hasFocus) { ChangeBackgroundStatus(!hasFocus); })) {
    }

    Signal<bool> ChangedBackgroundStatus; ///< true when the game went to the background

private:
    void ChangeBackgroundStatus(bool isBackground) {
        if (std::exchange(_isBackground, isBackground) != isBackground)
            ChangedBackgroundStatus.raise(isBackground);
    }

    bool _isBackground = false;
    Subscription pause;
    Subscription focus;
};

} // namespace morqi
