/*
 * Connects the tabs, the settings button and the panels' back buttons to PanelButton, and puts
 * screen effects, tap series and page operations on a debug tab.
 */
#include "app/wiring/Screens.h"

#include "game/core/AudioManager.h"
#include "game/ui/IrisShot.h"
#include "game/ui/PageTurner.h"
#include "game/ui/PanelButton.h"
#include "game/ui/TripleClick.h"

namespace morqi {

void wireMainScreen(const Wiring& wiring) {
    wiring.onTap("tab0", &PanelButton::ShowPanel, Panel::Water);
    wiring.onTap("tab1", &PanelButton::ShowPanel, Panel::Food);
    wiring.onTap("tab2", &PanelButton::ShowPanel, Panel::Costumes);
    wiring.onTap("settingsButton", &PanelButton::ShowPanel, Panel::Settings);
    // The back button is found by the panel's name plus Back. The loop runs over panelList as it
    // is at wiring, so the list must be filled before, and a panel added later gets no handler
    // here.
    for (const auto& [id, panel] : wiring.get<PanelButton>().panelList)
        wiring.onTap(panel.name() + "Back", &PanelButton::CloseCurrentPanel);

    const DebugSection debug = wiring.debugSection("Screen");
    debug.add("Iris out", &IrisShot::IrisOut);
    debug.add("Iris in", &IrisShot::IrisIn);
    debug.add("Start tap series", &TripleClick::startClick);
    debug.add("End tap series", &TripleClick::endClick);
    debug.add("Hide settings", &PanelButton::ClosePanel, Panel::Settings);
    debug.add("Hide page buttons", &PageTurner::hideSideButtons);
    debug.add("Show page again", &PageTurner::SetPage);
    debug.add("Shrimp's sound", &AudioManager::PlayEbiAudioSource);
}

} // namespace morqi
