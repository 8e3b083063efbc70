// The beginnings and ends of a life: its traits, the rebirth, the revival and the reset.

#include "game/core/GameManager.h"

#include "game/core/AudioManager.h"
#include "game/core/Numbers.h"
#include "game/core/Wording.h"
#include "game/costume/Equipment.h"
#include "game/creature/Growth.h"
#include "game/creature/Mornaquid.h"
#include "game/creature/hunger.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/event/eventScript.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/records/generationSave.h"
#include "game/tank/AquariumController.h"
#include "game/tank/EbiManager.h"
#include "game/tank/WaterQuality.h"
#include "game/visitor/ToyController.h"

namespace morqi {
namespace {

// Draws a creature's traits, works out its adult size and carries out the three ways to begin
// again. The rebirth records the life first and only then clears it and plays its show; the
// revival keeps the growth and lifts the death; the reset starts over without a record or a new
// generation. All three change the store before they start ReloadScene, which copies the saved
// counters back into the live ones and then reloads the scene.
constexpr int kPersonalities = 10;
/// Two in ten are albino and one in ten is dark.
constexpr std::array<Colour, 10> kColourDraw{Colour::Albino, Colour::Albino, Colour::Melanin};

/// The taste group of each food that counts toward the adult size.
constexpr std::array kGroupOfFood{0, 1, 2, 3, 2, 1};
constexpr double kSmallestSize = 1;
constexpr double kLargestSize = 15;

constexpr std::string_view kJunior = ".Jr";

} // namespace

// Traits

void GameManager::rouletteLikes() {
    // Group 0 is left out, so once the tastes are drawn, meals of food 0 count neither for nor
    // against the size.
    UniqueItemPicker<int> groups(secureRandom, {1, 2, 3});
    store.set(key::like_food, groups.GetUniqueItem());
    store.save(key::unlike_food, groups.GetUniqueItem());
}

void GameManager::rouletteAlbino() {
    // The table names three of its ten entries. The other seven are zero, which setAlbino saves as
    // 0, the ordinary colour.
    const int draw = secureRandom.GetSecureRandomNumber(0, std::ssize(kColourDraw));
    setAlbino(static_cast<int>(kColourDraw.at(static_cast<std::size_t>(draw))));
}

void GameManager::setAlbino(int _id) {
    // Any number that is neither of the two colours is saved as 0.
    const bool isColour = Colour{_id} == Colour::Albino || Colour{_id} == Colour::Melanin;
    store.save(key::isAlbino, isColour ? _id : 0);
}

void GameManager::roulettePersonality() {
    // The added 1 keeps 0 free to mean that nothing has been drawn yet, which getPersonality
    // relies on.
    store.save(key::personality, secureRandom.GetSecureRandomNumber(0, kPersonalities) + 1);
}

int GameManager::getPersonality() {
    if (store.get(key::personality) == 0)
        roulettePersonality();
    return store.get(key::personality);
}

// Liked meals make it bigger and disliked ones smaller, and each death divides the gain.
int GameManager::CalculateMorQiScore() const {
    const auto mealsOf = [this](IntKey taste) {
        double meals = 0;
        for (std::size_t id = 0; id < kGroupOfFood.size(); ++id)
            if (kGroupOfFood[id] == store.get(taste))
                meals += store.get(key::EatFood[id]);
        return meals;
    };
    // One more than the deaths, so a life without any divides by 1 and never by 0. With 20 liked
    // meals, 6 disliked ones and one death the score is 14 / 2 = 7.
    const double lives = std::max(store.get(key::NumberOfDeaths), 0) + 1.0;
    const double score = (mealsOf(key::like_food) - mealsOf(key::unlike_food)) / lives;
    // Clamped first and then cut to a whole number: 7.9 gives 7, 40 gives 15, and a negative score
    // gives 1.
    return static_cast<int>(std::clamp(score, kSmallestSize, kLargestSize));
}

void GameManager::MaximumMorQiCalculation() {
    MaximumMorQiSize = CalculateMorQiScore();
    isMaximumMorQiSize = true;
    store.set(key::MaximumMorQiSize, MaximumMorQiSize);
    // ProcessingGrowth checks this flag, so later meals and deaths no longer change the size until
    // forgetLife clears it.
    store.save(key::isMaximumMorQiSize, 1);
    _LotteryEnemy->ChangeMorQiSize(static_cast<float>(MaximumMorQiSize));
}

// Rebirth

void GameManager::reincarnationData() {
    // A second tap while the rebirth is under way finds the flag set and does nothing.
    if (std::exchange(isReincarnation, true))
        return;
    // Only the live flag changes here. The old value is kept in case the record fails and the
    // sleep must go on.
    const bool wasAsleep = std::exchange(isSleep, false);
    setProfilePanel();
    _Equipment->ClearEquipment();
    _AquariumController->ReloadTheme();
    _LocalNotificationManager->replanNotices();

    _generationSave->addRecordJson();
    if (_generationSave->completeSaveJson) {
        commitRebirth();
        return;
    }
    // A life that is not in the book cannot end. The player may try again.
    _Mornaquid->NoNoMotion();
    // Takes the failed entry off the list again, so that another try does not leave two.
    _generationSave->records.pop_back();
    isSleep = wasAsleep;
    isReincarnation = false;
}

void GameManager::commitRebirth() {
    forgetLife();
    store.clear({key::isEnemy, key::isEquipment, key::isNightEquipment, key::isOverlapEquipment,
                 key::isBabyEquipment, key::isNekoEquipment, key::isGiftEquipment, key::isFebruaryEquipment,
                 key::fatPoint, key::isHeat});
    store.clear(key::isKani);
    // At the largest int the number stays there instead of wrapping to a negative generation.
    store.set(key::generation, saturatedSum(store.get(key::generation), 1));
    store.set(key::ReincarnationAfter, 1);
    stamp(key::BeBron_at);
    setJunior();
    // forgetLife clears only the saved growth. The show runs for about five seconds before
    // ReloadScene copies the counters, and the main loop must not go on with the old age until
    // then.
    _Growth->GrowthPoint = 0;
    ReincarnationButton.hide();
    start(reincarnationAnimeCoroutine());
}

// What the rebirth and the reset have in common.
void GameManager::forgetLife() {
    // Comes first, because a catch-up still running would end by writing the last life's counters
    // over the cleared ones.
    dropCatchUp();
    _WaterQuality->dirtPoint = 0;
    _hunger->hungerPoint = 0;
    store.clear({key::isDead, key::isReincarnation, key::GrowthPoint, key::GrowthRank, key::hungerPoint,
                 key::dirtPoint, key::isSleep, key::isGiragira, key::isKuma, key::isRose, key::isJara,
                 key::isJaraFlg, key::isMaximumMorQiSize, key::MaximumMorQiSize});
    store.set(key::BeBorn, 1);
    isSleep = false;
    _eventScript->refreshRose();
    _Equipment->refreshOverlays();
    if (_EbiManager->AutoCleanTime > 0)
        showShrimpTime();
}

void GameManager::setJunior() {
    // Leaves room for the suffix: 15 units less 3 keep at most 12 of the old name. Momo becomes
    // Momo.Jr, and its own heir Momo.Jr.Jr.
    const std::string name = firstUnits(store.get(key::morqiName), kLongestName - std::ssize(kJunior));
    store.save(key::morqiName, name + std::string(kJunior));
}

Routine GameManager::reincarnationAnimeCoroutine() {
    isReincarnationAnimation = true;
    shinka.show();
    _audioManager->playSE(Effect::Rebirth);
    _Mornaquid->goCenter();
    for (const SceneObject& place : _Mornaquid->enemyList)
        place.hide();
    co_await realTime(2s);
    _Mornaquid->player.hide();
    eggDummy.show();
    co_await realTime(2500ms);
    // While this was set, checkSleep started no catch-up for an awake creature. It falls half a
    // second before the light goes out.
    isReincarnationAnimation = false;
    co_await realTime(500ms);
    shinka.hide();
    start(ReloadScene());
}

// After a death

void GameManager::RevivalData() {
    dropCatchUp();
    store.clear({key::isEnemy, key::isDead, key::hungerPoint});
    // GrowthPoint is kept, so the creature returns at its age, and the saved rank is brought in
    // line with it.
    store.set(key::GrowthRank, _Growth->getGrowth());
    // Dirtier water comes down to kFoulDirt, and cleaner water stays as it is.
    _WaterQuality->dirtPoint = std::min(_WaterQuality->dirtPoint, WaterQuality::kFoulDirt);
    store.set(key::dirtPoint, _WaterQuality->dirtPoint);
    setCreatureShown(true);
    start(ReloadScene());
}

void GameManager::resetData() {
    forgetLife();
    // Unlike the rebirth, the reset also ends the shrimp's stay, but leaves name, generation and
    // costumes alone.
    store.clear({key::AutoClean, key::AutoCleanTime});
    setCreatureShown(true);
    start(ReloadScene());
}

void GameManager::setCreatureShown(bool shown) {
    _Mornaquid->player.setShown(shown);
    for (const SceneObject& place : _Mornaquid->enemyList)
        place.setShown(shown);
}

Routine GameManager::ReloadScene() {
    const std::string present = now().text();
    // Both stamps get the same moment, so the first pass after the reload does not credit time
    // that belonged to the life before.
    store.set(key::Last_at, present);
    store.save(key::AutoCleanLast_at, present);
    // The main loop runs on until the reload, and must not write the old counters back.
    _hunger->hungerPoint = store.get(key::hungerPoint);
    _WaterQuality->dirtPoint = store.get(key::dirtPoint);
    _Growth->GrowthPoint = store.get(key::GrowthPoint);
    _Growth->GrowthRank = store.get(key::GrowthRank);

    _ToyController->HideNui();
    _LocalNotificationManager->redrawEnemyAndReplan();
    eggDummy.hide();
    co_await nextFrame();
    store.save(key::isRefreshReward, 1);
    scene.reload();
}

} // namespace morqi
