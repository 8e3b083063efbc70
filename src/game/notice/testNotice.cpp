/*
 * Schedules trial notifications through the platform's service, on a channel that is registered
 * before each batch.
 */
#include "game/notice/testNotice.h"

#include "platform/Notifications.h"

namespace morqi {
namespace {

constexpr const char* kChannel = "channelId";
const std::string kTitle = "プッシュ通知";

} // namespace

void testNotice::SettingPush() {
    constexpr int kSecondsApart = 10;
    registerChannel();
    StopPush();
    int number = 0;
    for (const char* ordinal : {"一つ目", "二つ目", "三つ目", "四つ目", "五つ目"}) {
        // `number` is raised before it is used, so the five are due after 10, 20, 30, 40 and 50
        // seconds, with badges 1 to 5.
        const int seconds = ++number * kSecondsApart;
        push(kTitle + ordinal, std::to_string(seconds) + "秒経過", seconds, number);
    }
}

void testNotice::SettingPushAlways(int targetTime) {
    registerChannel();
    // Both carry the text made from `targetTime`: with 30, one is due in 30 seconds and one now,
    // and both say 30. Nothing is cancelled first, so earlier ones stay pending.
    for (const int seconds : {targetTime, 0})
        push(kTitle, std::to_string(targetTime) + "秒経過設定", seconds, 1);
}

void testNotice::StopPush() {
    services.notifications.cancelAll();
}

void testNotice::registerChannel() {
    services.notifications.registerChannel(
        {kChannel, "PushTest", "通知の説明", NotificationChannel::kHighImportance});
}

void testNotice::push(const std::string& title, const std::string& message, int seconds, int badge) {
    services.notifications.schedule({title, message, now() + std::chrono::seconds(seconds), kChannel,
                                     "ic_stat_notify_small", "ic_stat_notify_large", badge});
}

} // namespace morqi
