/*
 * Lets one kind of toy out at a time: dropping crabs first hides the plush, and the other way
 * round. The plush's wear is not counted as it goes but worked out from the saved time of its
 * drop.
 */
#include "game/visitor/ToyController.h"

#include "game/core/GameManager.h"
#include "game/core/Numbers.h"
#include "game/creature/Growth.h"

namespace morqi {
namespace {

constexpr int kLastPlushPicture = 10;

// The frame of a toy's button.
constexpr std::string_view kPutAwayColour = "#eddcb8";
constexpr std::string_view kInTheTankColour = "#f4be45";

} // namespace

// The personality is the pace: a new picture comes every so many minutes, and the last one only
// after ten times as many. With 3, the picture is 0 up to minute 2, 1 from minute 3, 2 from minute
// 6 and 3 from minute 30. The clamp to at least 1 also keeps the division from dividing by zero.
int plushPicture(int personality, int minutes) {
    const int pace = std::clamp(personality, 1, kLastPlushPicture);
    return minutes >= 10 * pace ? pace : std::clamp(minutes / pace, 0, pace - 1);
}

void ToyController::StartMethod_ToyController() {
    refreshToyButton();
    if (store.get(key::isNui) != 1)
        return;
    calculationNui();
    NuiObj.setPosition(NuiEndPoint.position());
    NuiObj.show();
    ToyOnButton.show();
}

void ToyController::refreshToyButton() {
    ToyOffButton.setShown(!anyCrabEaten() && stage::isAdult(_Growth->GrowthRank));
}

bool ToyController::anyCrabEaten() const {
    return std::ranges::any_of(key::isKani, [this](IntKey eaten) { return store.get(eaten) != 0; });
}

// isActiveKani is both the count and the index of the next crab: three calls wake crabs 0, 1 and
// 2, and the fourth puts all away and starts over at 0.
void ToyController::DropKani() {
    HideNui();
    if (isActiveKani >= std::ssize(KaniObjList))
        return HideKani();
    SetBottonParam(Toy::Crabs, true);
    KaniObjList.at(isActiveKani++).kaniAwake();
}

void ToyController::HideKani() {
    SetBottonParam(Toy::Crabs, false);
    isActiveKani = 0;
    for (kani& crab : KaniObjList)
        crab.hideKani();
}

void ToyController::DropNui() {
    HideKani();
    if (isDropNui)
        return HideNui();

    SetBottonParam(Toy::Plush, true);
    isDropNui = true;
    store.save(key::isNui, 1);
    NuiObj.setPosition(NuiStartPoint.position());
    ChangeNuiImage(0);
    NuiObj.show();
    // calculationNui() measures the wear from this moment.
    stamp(key::SetNuiLast_at);
    _tweener = NuiObj.moveTo(NuiEndPoint.position(), 3s);
}

void ToyController::HideNui() {
    isDropNui = false;
    store.save(key::isNui, 0);
    // A fall takes 3 s; left running, it would go on moving the plush after it was put back at its
    // start.
    _tweener.kill();
    SetBottonParam(Toy::Plush, false);
    NuiObj.setPosition(NuiStartPoint.position());
    NuiObj.hide();
}

void ToyController::calculationNui() {
    // A dead creature's plush looks as it would have in the end.
    const int minutes = store.get(key::isDead) == 1 ? std::numeric_limits<int>::max()
                                                    : roundedMinutes(timeSince(key::SetNuiLast_at));
    ChangeNuiImage(plushPicture(_GameManager->getPersonality(), minutes));
}

void ToyController::ChangeNuiImage(int _spriteNum) {
    NuiObj.setSprite("toys/plush#" + std::to_string(_spriteNum));
    store.save(key::NuiNum, _spriteNum);
}

void ToyController::SetBottonParam(Toy _bottonID, bool _isON) {
    (_bottonID == Toy::Crabs ? crabButtonImage : plushButtonImage)
        .setColor(_isON ? kInTheTankColour : kPutAwayColour);
    // Each toy puts the other away before it comes out.
    ToyOnButton.setShown(_isON);
}

} // namespace morqi
