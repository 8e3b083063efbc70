/*
 * Binds the settings button, the two volume sliders, the version button and the message panel to
 * their components.
 */
#include "app/wiring/Screens.h"

#include "game/core/AudioManager.h"
#include "game/ui/IrisShot.h"
#include "game/ui/SaveTrouble.h"
#include "game/ui/TripleClick.h"

namespace morqi {

void wireSettings(const Wiring& wiring) {
    auto& audio = wiring.get<AudioManager>();
    wiring.onTap("settingsButton", &AudioManager::setVolumeParameter);
    // The callback brings no value along, so setMainVolume is called without one.
    Slider(wiring.scene, "mainVolumeSlider").onMoved([&audio] { audio.setMainVolume(); });
    Slider(wiring.scene, "subVolumeSlider").onMoved([&audio] { audio.setSEVolume(); });

    wiring.onTap("versionButton", &TripleClick::onClick);
    // The triple click knows nothing of the iris; this assignment joins them.
    wiring.get<TripleClick>().sampleEvent = [&iris = wiring.get<IrisShot>()] { iris.IrisOut(); };

    wiring.onTap("messagePanelBack", &SaveTrouble::dismiss);
}

} // namespace morqi
