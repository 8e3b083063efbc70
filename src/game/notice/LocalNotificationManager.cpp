/*
 * Schedules the alerts that the garden eels bring, and moves the eels in and out of view. An
 * enemy's time and kind are drawn and stored; from these, the costume and the creature's needs
 * come the delays, and each delay above 0 becomes a notification. Alerts are planned only while
 * the eels are on duty. Whatever changes the outlook should go through one of the two replanning
 * methods, which cancel the old alerts before new ones are set.
 */
#include "game/notice/LocalNotificationManager.h"

#include "game/core/AudioManager.h"
#include "game/core/DebugScript.h"
#include "game/core/Numbers.h"
#include "game/core/Ramp.h"
#include "game/core/Wording.h"
#include "game/costume/Equipment.h"
#include "game/creature/Growth.h"
#include "game/creature/hunger.h"
#include "game/event/eventScript.h"
#include "game/notice/Forecast.h"
#include "game/tank/EbiManager.h"
#include "game/tank/WaterQuality.h"
#include "game/ui/PanelButton.h"
#include "game/ui/TabController.h"
#include "platform/Notifications.h"

namespace morqi {
namespace {

constexpr int kMinute = 60;

/// An enemy comes after at least the first and less than the second of these minutes.
constexpr int kShortestPeace = 30, kLongestPeace = 120;
/// The kind on each face of the die.
constexpr std::array kEnemyDie{0, 0, 0, 0, 2, 1, 1, 3, 3, 3};

// The registered channel and every notification must carry the same id.
constexpr const char* androidChannelId = "default_channel";
/// The alerts spell a creature without a name in their own way.
constexpr TextKey kNameInAlerts{key::morqiName.name, "Morqi"};
/// The texts of a full plan, in its order.
constexpr std::array kAlertTexts{"eels.alert.danger", "eels.alert.shield", "eels.alert.warning"};

constexpr int kEelSteps = 20;
// Twenty of these steps span the whole way from hidden to shown; the descent uses the same step,
// negated.
constexpr float kEelStep = (Parameter::kShown - Parameter::kHidden) / kEelSteps;
constexpr Vec2 kOffScreen{10000, 10000};

/// A number that the table does not have protects from nothing.
int defenceMinutes(const std::vector<Costume>& family, int number) {
    return number >= 0 && number < std::ssize(family) ? family[number].defence : 0;
}

} // namespace

void LocalNotificationManager::StartMethod_LocalNotificationManager() {
    // The kind is an index into a table of four times, so a stored number out of range is brought
    // back within it.
    ScheduledEnemyID = std::clamp(store.get(key::ScheduledEnemyID), 0, stage::kEnemyKinds - 1);
    IsChinnanago = store.get(key::IsChinnanago) == 1;

    if (!IsNotificationEnabled())
        services.notifications.requestPermission();
    services.notifications.registerChannel(
        {androidChannelId, "Default Channel", "Generic notifications", NotificationChannel::kHighImportance});
    DebugScript::DebugLog("🔔 RegisterNotificationChannel");

    if (IsChinnanago)
        start(showEels());
    else
        ChinnanagoObj.hide();
    // Only an empty time is filled in. A schedule that is already stored survives a restart.
    if (store.get(key::EnemyNotice_at).empty())
        SetUntilEnemy();
}

void LocalNotificationManager::replanNotices() {
    // Keeps the enemy that was drawn and recomputes only the alerts around it.
    CancelAllNotifications();
    SetNotice();
}

void LocalNotificationManager::redrawEnemyAndReplan() {
    CancelAllNotifications();
    // The draw must come before the planning, which reads the enemy's time back from the store.
    SetUntilEnemy();
    SetNotice();
}

// The enemy schedule

void LocalNotificationManager::SetUntilEnemy() {
    const std::chrono::seconds drawn(TimeLotteryEnemy());
    // The peace drawn starts only when protection ends: 45 minutes drawn and 60 of protection put
    // the enemy 105 minutes away.
    store.save(key::EnemyNotice_at, (now() + drawn + std::chrono::seconds(TimeUntilInvincible())).text());
}

int LocalNotificationManager::TimeLotteryEnemy() {
    const int minutes = secureRandom.GetSecureRandomNumber(kShortestPeace, kLongestPeace);
    // Of ten faces, kind 0 has four, kind 3 three, kind 1 two and kind 2 one. The kind is stored
    // because the forecast needs it again after a restart.
    ScheduledEnemyID = kEnemyDie.at(secureRandom.GetSecureRandomNumber(0, std::ssize(kEnemyDie)));
    store.save(key::ScheduledEnemyID, ScheduledEnemyID);
    return minutes * kMinute;
}

int LocalNotificationManager::TimeUntilInvincible() const {
    const double guarded = shrimp::keepsEnemiesAway(_EbiManager->EbiTextureID) ? shrimpStay() : 0;
    const double tooYoung = static_cast<double>(stage::kAdultMinute) - _Growth->GrowthPoint;
    // The two protections run side by side, so the longer one counts, not their sum. Shrimp for 90
    // minutes and 200 minutes to adulthood give 12000 seconds. An adult without shrimp gets 0.
    return saturated(kMinute * std::max({guarded, tooYoung, 0.0}));
}

int LocalNotificationManager::shrimpStay() const {
    return store.get(key::AutoClean) == 1 ? _EbiManager->AutoCleanTime : 0;
}

// The alerts

void LocalNotificationManager::CancelAllNotifications() {
    services.notifications.cancelAll();
}

void LocalNotificationManager::SetNotice() {
    if (IsChinnanago)
        CountNoticeTime();
}

void LocalNotificationManager::CountNoticeTime() {
    // Time since a moment still to come is negative, so the sign is turned: positive is the wait,
    // negative means overdue.
    const int untilEnemy = roundedSeconds(-timeSince(key::EnemyNotice_at));
    const forecast::Outlook outlook{untilEnemy, TimeUntilDeath(untilEnemy), TimeUntilDefense(),
                                    wearsShield()};
    // Cleared before the early return, so that a creature that gets no alerts does not keep the
    // lists of an earlier plan.
    DelaySeconds_List.clear();
    NotificationID_List.clear();
    if (store.get(key::isSleep) == 1 || store.get(key::isEnemy) > 0 ||
        _Growth->GrowthPoint >= stage::kEndOfLifeMinute)
        return;

    const forecast::Plan plan = forecast::plan(outlook);
    DelaySeconds_List = plan.delays;
    ScheduleMultipleNotifications(plan.warningAlone);
}

int LocalNotificationManager::TimeUntilDefense() const {
    const auto minutesOf = [this](Family family, IntKey number) {
        return defenceMinutes(tables.equipment[family], store.get(number));
    };
    // The first costume found in this order decides, and defences are not added up. The normal
    // costume comes last, since its flag is looked at only when no combined, gift or February
    // costume is worn.
    if (_Equipment->isOverlapEquipment)
        return kMinute * minutesOf(Family::Combined, key::OverlapEquipmentID);
    if (_Equipment->isGiftEquipment)
        return kMinute * minutesOf(Family::Gift, key::GiftEquipmentID);
    if (_Equipment->isFebruaryEquipment)
        return kMinute * minutesOf(Family::February, key::FebruaryEquipmentID);
    if (!_Equipment->isEquipment)
        return 0;
    // The month's piece takes its defence from the list by month, not from its own row in the
    // table.
    if (store.get(key::EquipmentID) == costume::kMonthPiece)
        return kMinute * _eventScript->MounthlyDefenseList.at(_eventScript->Datetime_mounth);
    return kMinute * minutesOf(Family::Normal, key::EquipmentID);
}

int LocalNotificationManager::TimeUntilDeath(int untilEnemy) const {
    // Death at 0 puts the last warning an hour in the past, and a delay below 0 sends nothing.
    if (store.get(key::isDead) == 1)
        return 0;
    const int ofNeglect = forecast::secondsUntilNeglectKills({.growth = _Growth->GrowthPoint,
                                                              .hunger = _hunger->hungerPoint,
                                                              .babysitterStay = _hunger->BabySitterTime,
                                                              .dirt = _WaterQuality->dirtPoint,
                                                              .shrimpStay = shrimpStay()});
    // With one of these costumes on, the enemy is left out and only hunger and dirt set the time.
    if (IsAutomaticEquipment())
        return ofNeglect;
    return std::min(ofNeglect,
                    forecast::secondsUntilEnemyKills(untilEnemy, TimeUntilDefense(), ScheduledEnemyID));
}

bool LocalNotificationManager::IsAutomaticEquipment() const {
    // A costume's number stays when it comes off, so the number alone proves nothing.
    return _Equipment->wears(Family::Normal, costume::kUrchinSpine) ||
           _Equipment->wears(Family::Normal, costume::kSweetBox) ||
           _eventScript->checkRequestEquipment_29() ||
           (_Equipment->isOverlapEquipment && costume::includesSweetBox(_Equipment->OverlapEquipmentID));
}

bool LocalNotificationManager::wearsShield() const {
    // The automatic costumes are excluded, so their plan has no alert for a lost shield.
    return !IsAutomaticEquipment() && (_Equipment->isEquipment || _Equipment->isOverlapEquipment ||
                                       _Equipment->isFebruaryEquipment || _Equipment->isGiftEquipment);
}

void LocalNotificationManager::ScheduleMultipleNotifications(bool isDeath) {
    const std::string name = store.get(kNameInAlerts);
    for (std::size_t slot = 0; slot < DelaySeconds_List.size(); ++slot) {
        const std::chrono::seconds delay(DelaySeconds_List[slot]);
        // A skipped delay still uses up its slot, which keeps the texts in step. Delays of 600, 0
        // and 5000 send the danger text and the last warning, but no shield text.
        if (delay <= 0s)
            continue;
        // A warning that stands alone sits in slot 0, where the danger text would be, so its text
        // is taken from the end of the list.
        const std::string message = filled(text(isDeath ? kAlertTexts.back() : kAlertTexts.at(slot)), {name});
        NotificationID_List.push_back(ScheduleNotification(text("eels.alert.title"), message, now() + delay));
    }
}

int LocalNotificationManager::ScheduleNotification(const std::string& title, const std::string& message,
                                                   LocalTime scheduledTime) {
    const int id = services.notifications.schedule(
        {title, message, scheduledTime, androidChannelId, "icon_small", "icon_large"});
    DebugScript::DebugLog(filled("📢 NoticeTitle: {0} | {1} | NoticeID: {2}",
                                 {title, scheduledTime.text(), std::to_string(id)}));
    return id;
}

// The eels

void LocalNotificationManager::SetChinnanago() {
    // The flag goes up before the replanning, which would otherwise set no alerts.
    IsChinnanago = true;
    store.save(key::IsChinnanago, 1);
    redrawEnemyAndReplan();
    _TabController->adjustmentTab();
    start(showEels());
}

void LocalNotificationManager::UnsetChinnanago() {
    // With the eels off duty and out of sight there is nothing to undo. While they are still going
    // down, a repeated call passes this test.
    if (!IsChinnanago && !ChinnanagoObj.isShown())
        return;
    IsChinnanago = false;
    store.save(key::IsChinnanago, 0);
    CancelAllNotifications();
    _TabController->adjustmentTab();
    // A dead creature asks again and again, and the eels must still get to the end of one descent.
    if (!descent.running())
        descent = start(hideEels());
}

void LocalNotificationManager::OpenChonanagoPanel() {
    start(openEelPanel());
}

Routine LocalNotificationManager::openEelPanel() {
    const bool enabled = IsNotificationEnabled();
    console::info(std::string("[12400]NoticeJUDGE: ") + flagText(enabled));
    co_await nextFrame();
    _PanelButton->ShowPanel(enabled ? Panel::Eels : Panel::EelsUnavailable);
}

bool LocalNotificationManager::IsNotificationEnabled() const {
    return services.notifications.areEnabled();
}

Routine LocalNotificationManager::RequestAuthorization() {
    co_await nextFrame();
}

Routine LocalNotificationManager::showEels() {
    // Or it would end by hiding eels that are on duty.
    descent.stop();
    // Tells a descent to wait until the rise is over.
    MoveChinnanago = true;
    co_await enterWithEelsAt(Parameter::kHidden);
    co_await moveEels(kEelStep);
    co_await realTime(0.5s);
    MoveChinnanago = false;
}

Routine LocalNotificationManager::hideEels() {
    while (MoveChinnanago)
        co_await realTime(0.5s);
    // The eels start at full height, so that the steps down end at hidden.
    co_await enterWithEelsAt(Parameter::kShown);
    co_await realTime(0.1s);
    co_await moveEels(-kEelStep);
    ChinnanagoObj.hide();
}

Routine LocalNotificationManager::enterWithEelsAt(float height) {
    // The eels spend a frame off screen while their height is set, and come back only afterwards,
    // so the change of height is not seen in the tank.
    MoveOutOfScreen();
    ChinnanagoObj.show();
    for (const Parameter& eel : eels)
        eel.set(height);
    co_await nextFrame();
    RestorePosition();
    _AudioManager->playSE(Effect::GardenEels);
}

Routine LocalNotificationManager::moveEels(float step) {
    // Each ramp is awaited, so the eels move one after another.
    for (const Parameter& eel : eels)
        co_await ramp(eel, step, kEelSteps, realTime(0.01s));
}

void LocalNotificationManager::MoveOutOfScreen() {
    // A descent may be stopped while the eels are off screen. The position kept from then is still
    // the real one, and reading it again would make the off-screen point their home.
    if (!ChinnanagoPosition)
        ChinnanagoPosition = ChinnanagoObj.localPosition();
    ChinnanagoObj.setPosition(kOffScreen);
}

void LocalNotificationManager::RestorePosition() {
    // Taking the position out leaves it empty, so the next move off screen records it anew. With
    // nothing kept, the eels stay where they are.
    if (const auto home = std::exchange(ChinnanagoPosition, {}))
        ChinnanagoObj.setLocalPosition(*home);
}

} // namespace morqi
