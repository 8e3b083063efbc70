// A meal: choosing it, paying for it, its fall, and what it does to the creature.

#include "game/creature/hunger.h"

#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Numbers.h"
#include "game/costume/Equipment.h"
#include "game/creature/Disease.h"
#include "game/creature/Growth.h"
#include "game/creature/Mornaquid.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/event/eventScript.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/ui/PanelButton.h"
#include "game/visitor/ToyController.h"

namespace morqi {
namespace {

// Times both the tween and the wait for it in `riceMove`, so the two must go on sharing one value.
constexpr auto kFallTime = 4s;

/// A meal taken at no more hunger than this is one too many, and the third of them makes the creature fat.
constexpr int kNearlyFull = 6;
constexpr int kMealsThatFatten = 3;

// A draw from 0 to 99 that is no higher than these succeeds.
constexpr int kRoeStays = 50;
// As 0 is one of the draws, the creature is startled in 31 cases of 100, and the roe goes in 49.
constexpr int kSurpriseStartles = 30;

/// The minutes of hunger that a food takes away.
int relief(int tenthOfLimit, int percent) {
    // A tenth of the limit over 10 is one per cent of it: a baby's 6 with 50 per cent gives 0.6 *
    // 50 = 30 minutes. The cast comes before the division, which in integers would give 0.
    return saturated(static_cast<float>(tenthOfLimit) / 10 * static_cast<float>(percent));
}

/// A taste of 0 has not been drawn yet, and is no taste for the foods of group 0.
bool matchesTaste(const food& meal, int taste) {
    return taste != 0 && meal.food_type == taste;
}

} // namespace

// Serving

const food& hunger::foodOf(int hungerID) const {
    return tables.foods.nekoList.at(hungerID);
}

// Changes `selectHunger` alone. The meal under way goes by `currentHunger`, so opening another
// card does not change what is being eaten.
void hunger::changeHunger(int hungerID) {
    selectHunger = hungerID;
    HungerPanel.setSprite(std::to_string(hungerID));
}

bool hunger::canEat() const {
    return !isLunch && _GameManager->MorqiPoint >= foodOf(selectHunger).point;
}

void hunger::update() {
    if (eatPanel.isShown())
        eatButton.setEnabled(canEat());
}

void hunger::eat() {
    if (!canEat())
        return;
    _GameManager->sideButton.hide();
    // Fixed before paying, so that the price, the pictures and the effects belong to the same
    // food.
    currentHunger = selectHunger;
    _GameManager->spendPoints(foodOf(currentHunger).point);
    start(riceMove());
}

Routine hunger::riceMove() {
    // Stays true until the end of `eatProcess`, so `canEat` refuses a second meal throughout. This
    // routine ends with the food lying on the sand.
    isLunch = true;
    _PanelButton->CloseEatPanel();
    rice1.setPosition(ricePointBefore.position());
    rice1.show();
    ChangeRice1(currentHunger);
    Tween fall;
    // Noodles have an animation of their own. `rice1` then stays where it is, and the wait below
    // is the same.
    if (isServedAsNoodles(currentHunger))
        _eventScript->StartSoumenAnimation();
    else
        fall = rice1.moveTo(ricePoint.position(), kFallTime);
    co_await realTime(kFallTime);

    // If the game was minimised the fall lags behind the clock, and would bring down a second helping.
    fall.kill();
    ChangeRice2(currentHunger);
    rice2.show();
    rice1.setPosition(ricePointBefore.position());
}

// Medicine and the strange food keep their own look even on a noodle day.
bool hunger::isServedAsNoodles(int hungerID) const {
    return _eventScript->isNoodleDay() && hungerID != foodId::kMedicine && hungerID != foodId::kStrange;
}

// Notes its choice in `chengeEventRiceNum`, which `ChangeRice2` goes by after the fall. It must
// therefore be called first, and a costume changed during the four seconds does not swap one
// festive food for another.
void hunger::ChangeRice1(int hungerID) {
    if (_eventScript->CheckMarchEquipment_Adult()) {
        chengeEventRiceNum = EventRice::RiceCake;
        rice1.setSprite(_eventScript->omochiRiceImage1List.at(hungerID));
    } else if (_eventScript->CheckAprilEquipment_Adult()) {
        chengeEventRiceNum = EventRice::Carrot;
        rice1.setSprite(_eventScript->ninjinRiceImage1List.at(hungerID));
    } else {
        chengeEventRiceNum = EventRice::None;
        rice1.setSprite(foodOf(hungerID).StartImage);
    }
}

void hunger::ChangeRice2(int hungerID) {
    switch (chengeEventRiceNum) {
    case EventRice::RiceCake:
        rice2.setSprite(_eventScript->omochiRiceImage2List.at(hungerID));
        break;
    case EventRice::Carrot:
        rice2.setSprite(_eventScript->ninjinRiceImage2List.at(hungerID));
        break;
    case EventRice::None:
        const food& meal = foodOf(hungerID);
        rice2.setSprite(isServedAsNoodles(hungerID) ? meal.EventFoodFinishImage : meal.FinishImage);
        break;
    }
}

// Eating

Routine hunger::eatProcess() {
    rice1.hide();
    rice2.hide();
    rice1.setPosition(ricePointBefore.position());

    // Has to come before `relieveHunger`, since it judges the hunger from before the meal. A
    // hunger of 40 less 36 leaves 4, which would then count as nearly full.
    countOverfeeding();
    relieveHunger();
    _LocalNotificationManager->replanNotices();
    checkGessori();
    affectToysAndCostume();
    wipeFace();

    co_await reactToSpecialFood();
    co_await reactToTaste();

    // Cleared after the last face, as both reactions are awaited. Until then no new meal can be
    // paid for.
    isLunch = false;
    _lotteryEnemy->isWaitingFood = false;
    _Mornaquid->isWaitingFood = false;
}

void hunger::countOverfeeding() {
    // A meal taken with more hunger leaves the count as it is, so the three need not follow one
    // another.
    if (hungerPoint <= kNearlyFull) {
        fatPoint = saturatedSum(fatPoint, 1);
        store.save(key::fatPoint, fatPoint);
    }
    if (fatPoint >= kMealsThatFatten) {
        fatPoint = 0;
        store.set(key::fatPoint, 0);
        store.save(key::isFat, 1);
    }
}

void hunger::relieveHunger() {
    const int lifeStage = _Growth->getGrowth();
    // The `hungerPoint` of a food is a percentage of the stage's limit. A baby at 50 that eats a
    // 50 per cent food drops by 30 to 20; a second helping would stop at 0.
    const int minutes = relief(HungerList_par.at(lifeStage), foodOf(currentHunger).hungerPoint);
    hungerPoint = std::max(0, saturatedSum(hungerPoint, -minutes));
    const IntKey meals = key::EatFood.at(currentHunger);
    store.set(meals, saturatedSum(store.get(meals), 1));
    setHungerPoint(lifeStage, hungerPoint);
}

void hunger::affectToysAndCostume() {
    if (currentHunger == foodId::kInky)
        _Equipment->inkOctopus();
    if (currentHunger == foodId::kCrab) {
        eatToyCrabs();
    } else {
        returnEatenCrabs();
        refreshSideButtons();
    }
}

void hunger::eatToyCrabs() {
    if (_ToyController->isActiveKani <= 0)
        return;
    if (_Mornaquid->isSetKani)
        _audioManager->playSE(Effect::CrabsEaten);
    // The mark 1 is what `returnEatenCrabs` counts later. `isActiveKani` bounds this loop, so it
    // is cleared only afterwards.
    for (int crab = 0; crab < _ToyController->isActiveKani; ++crab) {
        _ToyController->KaniObjList.at(crab).hideKani();
        store.save(key::isKani.at(crab), 1);
    }
    _ToyController->ToyOffButton.hide();
    _ToyController->isActiveKani = 0;
}

void hunger::returnEatenCrabs() {
    const auto eaten =
        std::ranges::count_if(key::isKani, [this](IntKey crab) { return store.get(crab) == 1; });
    if (eaten == 0)
        return;
    _ToyController->isActiveKani = 0;
    // The crabs are dropped in order, so the eaten ones are the first.
    for (int crab = 0; crab < eaten; ++crab) {
        store.save(key::isKani.at(crab), 0);
        kani& toy = _ToyController->KaniObjList.at(crab);
        toy.kaniObj.show();
        start(toy.goHomeCoroutine());
    }
    _ToyController->ToyOnButton.hide();
}

// Goes by `GrowthRank`, so the toy button is hidden for eggs, for babies and while an enemy is in
// the creature's place.
void hunger::refreshSideButtons() {
    _ToyController->ToyOffButton.setShown(stage::isAdult(_Growth->GrowthRank));
    _GameManager->showBabySitterButton();
}

void hunger::wipeFace() {
    _Equipment->leftoverFoodScore = Parameter::kHidden;
    _Equipment->leftoverFoodScore_baby = Parameter::kHidden;
    if (store.get(key::isHoppe) == 1 && secureRandom.GetSecureRandomNumber(0, 100) > kRoeStays) {
        store.save(key::isHoppe, 0);
        _audioManager->playSE(Effect::StrangeFood);
        refreshSideButtons();
    }
    _Equipment->refreshOverlays();
}

Routine hunger::reactToSpecialFood() {
    if (currentHunger == foodId::kSurprise && secureRandom.GetSecureRandomNumber(0, 100) <= kSurpriseStartles)
        co_await _Mornaquid->bikkuriMove();
    else if (currentHunger == foodId::kMedicine)
        co_await takeMedicine();
    else if (currentHunger == foodId::kStrange)
        co_await eatStrangeFood();
}

Routine hunger::takeMedicine() {
    // Read before the save overwrites it, since the music changes just for a creature that was
    // ill. The face at the medicine follows in either case.
    const bool wasIll = store.get(key::isHeat) > heat::kHealthy;
    store.save(key::isHeat, heat::kHealthy);
    if (wasIll)
        _audioManager->changeBGM(Music::Normal);
    co_await _Mornaquid->kusuriMove();
}

Routine hunger::eatStrangeFood() {
    _audioManager->playSE(Effect::StrangeFood);
    if (_Growth->GrowthRank < stage::kAdult)
        co_return;
    stamp(key::Giragira_Last_at);
    // The flag is saved and the overlays refreshed first, because `giragiraMove` itself merely
    // waits.
    store.set(key::isGiragira, 1);
    store.save(key::isKuma, 0);
    _Equipment->refreshOverlays();
    co_await _Mornaquid->giragiraMove();
}

Routine hunger::reactToTaste() {
    // The food that was eaten, and not the card that the player may have opened since.
    const food& meal = foodOf(currentHunger);
    // Liking is tested first, so it wins if both tastes are the same. The crumbs are complete
    // before the face begins.
    if (matchesTaste(meal, store.get(key::like_food))) {
        co_await _Mornaquid->leftoverFood();
        co_await _Mornaquid->likeMove(true);
    } else if (matchesTaste(meal, store.get(key::unlike_food))) {
        co_await _Mornaquid->likeMove(false);
    }
}

} // namespace morqi
