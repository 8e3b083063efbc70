/*
 * Counts taps until 0.4 s have passed since the last one, then runs sampleEvent if there were
 * exactly three; two or four do nothing.
 */
#include "game/ui/TripleClick.h"

namespace morqi {

void TripleClick::update() {
    if (!isFirstClick)
        return;
    clickInterval += deltaTime();
    if (clickInterval >= DoubleClickTime)
        endClick();
}

void TripleClick::onClick() {
    startClick();
    ++clickCount;
}

void TripleClick::startClick() {
    isFirstClick = true;
    clickInterval = {};
}

void TripleClick::endClick() {
    isFirstClick = false;
    clickInterval = {};
    if (std::exchange(clickCount, 0) == 3 && sampleEvent)
        sampleEvent();
}

} // namespace morqi
