#pragma once
// Notices a series of exactly three taps.

#include "game/core/GameComponent.h"

namespace morqi {

class TripleClick : public GameComponent {
public:
    using GameComponent::GameComponent;

    void update() override;

    void onClick();
    /// Starts a series without counting a tap.
    void startClick();
    /// Ends the series, which happens by itself once the taps have stopped.
    void endClick();

    std::function<void()> sampleEvent; ///< what three taps do

private:
    static constexpr Seconds DoubleClickTime = 400ms; ///< the longest gap within a series

    int clickCount = 0;
    bool isFirstClick = false; ///< a series is running
    Seconds clickInterval{};   ///< since the last tap
};

} // namespace morqi
