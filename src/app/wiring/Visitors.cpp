/*
 * Binds the toys, the babysitter and the hospitality set to their components, with debug entries
 * that start visits and collections at once. Several buttons open a page through PanelButton,
 * which takes the panel as an argument. Some buttons carry two bindings, one for the page and one
 * for the component.
 */
#include "app/wiring/Screens.h"

#include "game/ui/PanelButton.h"
#include "game/visitor/ToyController.h"
#include "game/visitor/Yadokashi.h"
#include "game/visitor/morukisu.h"
#include "platform/Settings.h"

namespace morqi {

void wireToys(const Wiring& wiring) {
    wiring.onTap("ToyOffButton", &PanelButton::ShowPanel, Panel::Toys);
    wiring.onTap("crabButton", &ToyController::DropToy);
    wiring.onTap("plushButton", &ToyController::DropNui);
}

void wireBabysitter(const Wiring& wiring) {
    wiring.onTap("BabySitterButtonObj_ON", &PanelButton::ShowPanel, Panel::Babysitter);
    wiring.onTap("BabySitterButtonObj_OFF", &PanelButton::ShowPanel, Panel::Babysitter);

    // Two bindings on one button: this one hides the panel, the next calls the babysitter.
    wiring.closes("comeBabySitterButton", "HotatePanel");
    wiring.onTap("comeBabySitterButton", &Yadokashi::comeBabySitter);

    const DebugSection debug = wiring.debugSection("Visitors");
    debug.add("Babysitter", &Yadokashi::comeBabySitter);
    debug.add("Thief", &Yadokashi::comeBabySitterYado);
    debug.add("Letter flag on", &Yadokashi::test1);
    debug.add("Letter flag off", &Yadokashi::test2);
}

void wireHospitality(const Wiring& wiring) {
    auto& host = wiring.get<morukisu>();
    wiring.onTap("hospitalityButton", &PanelButton::ShowPanel, Panel::Hospitality);
    // The item number is both the end of the button's name and the argument: a tap on
    // hospitalityChoice2 calls selectMorukisu(2). Raising kItems therefore needs a further button
    // in the scene.
    for (int item = 0; item < morukisu::kItems; ++item)
        wiring.onTap("hospitalityChoice" + std::to_string(item), &morukisu::selectMorukisu, item);
    // Placing the item is registered ahead of closing the panel.
    wiring.onTap("SetButton", &morukisu::setHospitalityItem);
    wiring.onTap("SetButton", &PanelButton::CloseCurrentPanel);
    wiring.onTap("TidyButton", &morukisu::tidyHospitalityItem);
    wiring.onTap("convertButton", &morukisu::convertHospitalityItem);

    const std::string& link = wiring.services.settings.links.hospitality;
    // onTap takes its arguments by value, so the button keeps a copy of the link as it was at
    // wiring.
    wiring.onTap("hospitalityLinkButton", &morukisu::OpenURL_Void, link);
    // Without a link the button stays disabled, so a tap cannot try to open an empty address.
    Button(wiring.scene, "hospitalityLinkButton").setEnabled(!link.empty());

    const DebugSection debug = wiring.debugSection("Visitors");
    debug.add("Deliver again", &morukisu::GoTrackVoid);
    debug.add("Redraw the set", &morukisu::GetLeaveTime_Beer_Void);
    // returnHome_Beer only yields what perform then carries out, hence the lambda; the next two
    // entries work alike.
    debug.add("Collect beer", [&host] { host.perform(host.returnHome_Beer()); });
    debug.add("Collect bonfire", [&host] { host.perform(host.returnHome_Marshmallow()); });
    debug.add("Collect sushi", [&host] { host.perform(host.returnHome_Osushi()); });
}

} // namespace morqi
