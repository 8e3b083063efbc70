/*
 * Anchors the panel once to the safe area as fractions of the screen; a side that does not follow
 * stays at 0 or 1.
 */
#include "game/ui/SafeAreaAdjuster.h"

#include "platform/Device.h"

namespace morqi {

void SafeAreaAdjuster::onStart() {
    const SafeArea safe = services.device.safeArea();
    panel.anchor({sides.left ? safe.x / safe.screenWidth : 0, sides.bottom ? safe.y / safe.screenHeight : 0},
                 {sides.right ? (safe.x + safe.width) / safe.screenWidth : 1,
                  sides.top ? (safe.y + safe.height) / safe.screenHeight : 1});
}

} // namespace morqi
