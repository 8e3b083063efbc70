#include "app/wiring/Screens.h"

#include "game/core/AudioManager.h"
#include "game/ui/SaveTrouble.h"

namespace morqi {

void wireSettings(const Wiring& wiring) {
    auto& audio = wiring.get<AudioManager>();
    wiring.onTap("settingsButton", &AudioManager::setVolumeParameter);
    Slider(wiring.scene, "mainVolumeSlider").onMoved([&audio] { audio.setMainVolume(); });
    Slider(wiring.scene, "subVolumeSlider").onMoved([&audio] { audio.setSEVolume(); });

    wiring.onTap("messagePanelBack", &SaveTrouble::dismiss);
}

} // namespace morqi
