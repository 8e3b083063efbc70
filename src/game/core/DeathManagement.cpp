/*
 * Carries out a death and, separately, the hidden reset of a life. playerDie first strips the
 * costume, stops the creature and drops the notices, then counts the death, ends care and
 * illnesses, starts the banner, empties the tank and opens the game-over panel. The saved isDead
 * flag links these steps: it keeps one life from being counted twice, and the reset clears it.
 * Suicide_TapCount leads to the reset's panel, and Suicide wipes the store before it reloads the
 * scene.
 */
#include "game/core/DeathManagement.h"

#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Numbers.h"
#include "game/costume/Equipment.h"
#include "game/creature/Growth.h"
#include "game/creature/Mornaquid.h"
#include "game/creature/hunger.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/event/eventScript.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/tank/AquariumController.h"
#include "game/tank/EbiManager.h"
#include "game/ui/PanelButton.h"
#include "game/ui/TabController.h"
#include "game/visitor/Yadokashi.h"

namespace morqi {
namespace {

constexpr int kTapsToReset = 20;

std::optional<std::string_view> bannerKey(DeathCause cause) {
    switch (cause) {
    case DeathCause::DirtyWater:
        return "death.water";
    case DeathCause::Hunger:
        return "death.hunger";
    case DeathCause::Enemy:
    case DeathCause::OtherEnemy:
        return "death.enemy";
    case DeathCause::ClockSetBack:
        return "death.clock";
    case DeathCause::Overslept:
        return "death.sleep";
    case DeathCause::StrangeFood:
        return "death.food";
    // AlreadyDead ends here as well, so showing the panel again brings no banner.
    default:
        return std::nullopt;
    }
}

} // namespace

void DeathManagement::playerDie(DeathCause cause) {
    _Equipment->ClearEquipment();
    _AquariumController->ReloadTheme();
    // The cancel has to follow the replanning; the other way round, whatever replanNotices plans
    // would outlast the creature.
    _LocalNotificationManager->replanNotices();
    _LocalNotificationManager->UnsetChinnanago();
    _LocalNotificationManager->CancelAllNotifications();
    _Mornaquid->stopMove(true);
    _Mornaquid->SetEnemyPosition();

    if (cause == DeathCause::AlreadyDead && !GameOverCheckPanel.isShown()) {
        clearTheTank();
        GameOverPanel.show();
        return;
    }

    // Reads isDead, so it must stay above the line that sets it. A second cause during the same
    // death still runs the steps below but adds nothing to the counters.
    if (cause != DeathCause::AlreadyDead && store.get(key::isDead) == 0)
        countDeath();
    store.set(key::isDead, 1);
    store.save(key::isEnemy, 0);
    endCareAndConditions();
    if (cause == DeathCause::Hunger)
        emptyHungerGauge();
    if (const auto banner = bannerKey(cause))
        start(InfoNews(text(*banner)));
    clearTheTank();
    _TabController->adjustmentTab();

    // While the player is being asked about starting again, the panels stay as they are.
    if (!GameOverCheckPanel.isShown()) {
        GameOverPanel.show();
        SetCoverObj(false);
    }
}

// Adds one to the total and one to a single age group: a rank below kAdult counts as a baby, any
// other as an adult.
void DeathManagement::countDeath() {
    // The saved stage, because the start-up checks the clock before it loads Growth's fields.
    const bool isYoung = store.get(key::GrowthRank) < stage::kAdult;
    for (const IntKey counter :
         {key::NumberOfDeaths, isYoung ? key::NumberOfDeaths_baby : key::NumberOfDeaths_adult})
        store.save(counter, saturatedSum(store.get(counter), 1));
}

void DeathManagement::endCareAndConditions() {
    if (_EbiManager->AutoCleanTime > 0)
        start(_EbiManager->EbiGoHome());
    if (_hunger->BabySitterTime > 0)
        _GameManager->setBabySitter(false);
    // Cleared before the tune is chosen, because changeBGM reads isHeat: with 1 still saved,
    // Normal would turn into Fever.
    store.clear({key::isFat, key::isHeat, key::isGiragira, key::isKuma, key::isRose, key::isJara,
                 key::isJaraFlg, key::isYokokujyo});
    _eventScript->refreshRose();
    _Equipment->refreshOverlays();
    // The music of a battle or an illness ends with it.
    _AudioManager->changeBGM(Music::Normal);
}

// The saved points rise towards the stage's limit while the slider shows what is left, so an empty
// gauge is slider 0 with points at the limit.
void DeathManagement::emptyHungerGauge() {
    const int limit = hunger::HungerList.at(static_cast<std::size_t>(_Growth->getGrowth()));
    _hunger->hungerSlider.setMaximum(static_cast<float>(limit));
    _hunger->hungerSlider.setValue(0);
    store.save(key::hungerPoint, limit);
}

void DeathManagement::clearTheTank() {
    _GameManager->setCreatureShown(false);
    _Yadokashi->HideYadokashi();
    _Yadokashi->YadikashiObj.setPosition(_hunger->BabySitterPosition_after.position());
}

// playerDie starts this without waiting for it, so the panel does not have to wait out the five
// seconds.
Routine DeathManagement::InfoNews(std::string infoStr) {
    infoText.setFont(tables.fonts.fontlist[language()]);
    infoText.setText(infoStr);
    infoTextObj.show();
    co_await realTime(5s);
    infoTextObj.hide();
}

void DeathManagement::SetCoverObj(bool isSet) {
    coverImageObj_1.setShown(isSet);
    coverImageObj_2.setShown(isSet);
}

// Taps 1 to 19 return early. The 20th sets the count back to 0, so another opening takes 20 more.
// There is no time limit between taps.
void DeathManagement::Suicide_TapCount() {
    if (++SuicideTapCount < kTapsToReset)
        return;
    SuicideTapCount = 0;
    _PanelController->CloseCurrentPanel();
    SettingsPanel.hide();
    SuicidePanel.show();
}

void DeathManagement::Suicide() {
    _GameManager->dropCatchUp();
    _GameManager->setCreatureShown(true);
    // The reload takes hunger, dirt and growth back from the store.
    _GameManager->isSleep = false;
    _EbiManager->AutoCleanTime = 0;
    _hunger->isLunch = false;
    _hunger->fatPoint = 0;
    _LotteryEnemy->tapCount = 0;

    // With isDead gone, the next death is counted again.
    store.clear({key::isReincarnation, key::isDead, key::GrowthRank, key::GrowthPoint, key::isSleep,
                 key::isEnemy, key::isMaximumMorQiSize, key::MaximumMorQiSize});
    store.clear({key::hungerPoint, key::fatPoint, key::isHoppe, key::isGessori, key::isFat});
    store.clear({key::dirtPoint, key::currentEbi, key::AutoClean, key::AutoCleanTime, key::isBabySitter,
                 key::BabySitterTime});
    store.clear({key::isEquipment, key::isOverlapEquipment, key::isNightEquipment, key::isBabyEquipment,
                 key::isNekoEquipment});
    store.clear(key::recordedMeals);
    store.clear(key::recordedRepels);
    store.clear(key::deathCounts);
    _Equipment->refreshOverlays();

    // The new life's birth is saved before the reload, which must come last because it reads the
    // store.
    stamp(key::BeBron_at);
    store.save(key::BeBorn, 1);
    _GameManager->ReloadScene_void();
}

} // namespace morqi
