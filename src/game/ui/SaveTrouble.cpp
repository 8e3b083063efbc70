/*
 * Shows one message at a time, damage before failure. tell() keeps a pointer to the message's flag
 * and dismiss() sets the flag through it, so update() raises the same message again only if it was
 * never dismissed.
 */
#include "game/ui/SaveTrouble.h"

#include "game/core/Wording.h"

namespace morqi {

void SaveTrouble::update() {
    if (onScreen != nullptr)
        return;
    if (!acknowledged.damage && !store.damagedFile().empty())
        tell(filled(text("saving.damaged"), {store.damagedFile().filename().string()}), acknowledged.damage);
    else if (!acknowledged.failure && store.failing())
        tell(text("saving.failing"), acknowledged.failure);
}

void SaveTrouble::dismiss() {
    if (onScreen)
        *std::exchange(onScreen, nullptr) = true;
    messagePanel.hide();
}

void SaveTrouble::tell(const std::string& message, bool& once) {
    onScreen = &once;
    messageText.setText(message);
    messagePanel.show();
}

} // namespace morqi
