// The panel, and the set that is on display.

#include "game/visitor/morukisu.h"

#include "game/core/GameManager.h"
#include "game/core/Numbers.h"
#include "game/core/OpenURLHandler.h"

namespace morqi {
namespace {

/// While the game is closed.
constexpr int kMinutesPerGlass = 5;

/// Every parameter of the friend's model, but for the glasses.
constexpr std::array kParts{
    // The drink
    "bansyaku_off_on", "bansyaku_morqis_off_on", "bansyaku_morqis_motion", "bansyaku_beer_stop_start",
    "bansyaku_levele_1_2_3", "bansyaku_morqis_L_R",
    // The beer
    "beer_off_on", "beer_other", "beer_kara", "beer_morqis_motion",
    // The marshmallow
    "marshmallow_off_on", "marshmallow_fier", "marshmallow_morqis", "marshmallow_morqis_motion",
    "marshmallow_morqis_L_R", "marshmallow", "marshmallow_koge", "marshmallow_eat",
    // The sushi
    "sushi_off_on", "egg_off_on", "maguro_off_on", "salmon_off_on", "te_jyouge", "egg_teisyutu",
    "maguro_teisyutu", "salmon_teisyutu", "te_teisyutu", "sushi_morqis_motion"};

} // namespace

void morukisu::onStart() {
    store.save(key::isYopparai, 0);
    // With any set but the beer this choice is brief: tidying below switches back to SET.
    SwitchingButtons(isPlaced() ? BUTTON_STATE::TIDY : BUTTON_STATE::SET);
    selectMorukisu(isPlaced() ? store.get(key::setMorukisuID) : 0);

    // Only the beer outlasts its scene.
    if (isPlaced() && placedItem() == Item::Beer)
        GetLeaveTime_Beer();
    else
        tidyHospitalityItem();
}

void morukisu::selectMorukisu(int id) {
    // An id outside the panel picks the nearest item: -1 gives 0 and 7 gives 3.
    selectHospitalityItem = std::clamp(id, 0, kItems - 1);
    for (int item = 0; const Image& background : ButtonBackImageList)
        background.setSprite(item++ == selectHospitalityItem ? "selected" : "unselected");
    infoImage.setSprite("hospitality/item" + std::to_string(selectHospitalityItem));
}

void morukisu::setHospitalityItem() {
    // The check comes before the saves, because a running scene reads the saved item and count as
    // it goes.
    if (performance.running())
        return;
    store.save(key::isSetMorukisu, 1);
    store.save(key::setMorukisuID, selectHospitalityItem);
    // testMove adds to this saved count, so a new order has to begin at zero.
    store.save(key::BeerMorukisuCount, 0);
    stamp(key::SetMorukisu_at);
    GoTrackVoid();
}

void morukisu::tidyHospitalityItem() {
    stopPerforming();
    takeBeerBack();
    // Cleared before the display routine starts, since that routine reads the flag to decide
    // between showing the friend and hiding the model.
    store.save(key::isSetMorukisu, 0);
    store.save(key::BeerMorukisuCount, 0);
    start(SetMorqisu_ChangeDisplay());
    SwitchingButtons(BUTTON_STATE::SET);
}

void morukisu::convertHospitalityItem() {
    if (!performance.running())
        tidyHospitalityItem();
}

void morukisu::OpenURL_Void(const std::string& url) {
    OpenURLHandler::Open(services.device, url);
}

void morukisu::SwitchingButtons(BUTTON_STATE state) {
    SetButton.setShown(state == BUTTON_STATE::SET);
    TidyButton.setShown(state == BUTTON_STATE::TIDY);
    convertButton.setShown(state == BUTTON_STATE::CONVERT);
}

void morukisu::perform(Routine act) {
    // The old scene is stopped first, so that two scenes never step the same parameters at once.
    stopPerforming();
    performance = start(whileBusy(std::move(act)));
}

Routine morukisu::whileBusy(Routine act) {
    convertButton.setEnabled(false);
    co_await act;
    convertButton.setEnabled(true);
}

// Also clears up what a scene cut off halfway leaves behind: a truck on the road, and a
// marshmallow game still waiting for its tap.
void morukisu::stopPerforming() {
    performance.stop();
    parkTruck();
    Stop_MarshmallowGame();
}

void morukisu::GetLeaveTime_Beer() {
    // The time away replaces the saved count instead of adding to it. After 20 minutes 4 glasses
    // are full; after 55 the result is 11, one more than the display holds, which makes showBeer
    // serve the creature.
    store.save(key::BeerMorukisuCount, roundedMinutes(timeSince(key::SetMorukisu_at)) / kMinutesPerGlass);
    GetLeaveTime_Beer_Void();
}

void morukisu::GetLeaveTime_Beer_Void() {
    start(SetMorqisu_ChangeDisplay());
}

Routine morukisu::SetMorqisu_ChangeDisplay() {
    // Clears the previous set's parts first, because the switch below only turns parts on.
    resetParameters();
    if (!isPlaced()) {
        co_await nextFrame();
        morukisuObj.hide();
        co_return;
    }

    morukisuObj.show();
    HospitalityItemObj.show();
    co_await nextFrame();
    switch (placedItem()) {
    case Item::Drink:
        part("bansyaku_off_on").setShown(true);
        part("bansyaku_morqis_off_on").setShown(true);
        break;
    case Item::Beer:
        co_await showBeer();
        break;
    case Item::Marshmallow:
        part("marshmallow_off_on").setShown(true);
        part("marshmallow_morqis").setShown(true);
        break;
    case Item::Sushi:
        part("sushi_off_on").setShown(true);
        break;
    }
}

// The scenes step many parameters on from their present value, so one that is missing from kParts
// would carry its last pose into the next display.
void morukisu::resetParameters() {
    for (const char* id : kParts)
        part(id).setShown(false);
    for (int number = 1; number <= kGlasses; ++number)
        glass(number).setShown(false);
}

Routine morukisu::showBeer() {
    const int filled = store.get(key::BeerMorukisuCount);
    part("beer_off_on").setShown(true);
    // A count of 4 shows glasses 1 to 4 and hides the rest. At 11 all ten are shown, beer_other
    // comes on, and the serving starts.
    for (int number = 1; number <= kGlasses; ++number)
        glass(number).setShown(number <= filled);
    part("beer_other").setShown(filled > kGlasses);
    co_await nextFrame();

    if (filled > kGlasses) {
        _GameManager->sideButton.hide();
        // Stops a serving already under way and puts the glass back at its start, so showing a
        // full display again restarts the serving rather than running two.
        takeBeerBack();
        serving = start(BeerMove());
    }
}

} // namespace morqi
