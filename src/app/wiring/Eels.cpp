/*
 * Connects both eel buttons to the same panel and puts the operations on alerts and test notices
 * on a debug tab.
 */
#include "app/wiring/Screens.h"

#include "game/notice/LocalNotificationManager.h"
#include "game/notice/testNotice.h"

namespace morqi {

void wireEels(const Wiring& wiring) {
    wiring.onTap("ChinnanagoButtonObj_ON", &LocalNotificationManager::OpenChonanagoPanel);
    wiring.onTap("ChinnanagoButtonObj_OFF", &LocalNotificationManager::OpenChonanagoPanel);

    auto& eels = wiring.get<LocalNotificationManager>();
    const DebugSection debug = wiring.debugSection("Alerts");
    debug.add("Eels on", &LocalNotificationManager::SetChinnanago);
    debug.add("Eels off", &LocalNotificationManager::UnsetChinnanago);
    debug.add("Draw enemy kind", &LocalNotificationManager::TimeUntilEnemy);
    // RequestAuthorization gives back a coroutine, so the button passes it to start on the same
    // component.
    debug.add("Ask authorisation", [&eels] { eels.start(eels.RequestAuthorization()); });
    debug.add("Five test notices", &testNotice::SettingPush);
    // The seconds are read from the field at the tap; an empty field gives 0.
    debug.add("Notice in N seconds",
              [&test = wiring.get<testNotice>(), debug] { test.SettingPushAlways(debug.number()); });
    debug.add("Clear notices", &testNotice::StopPush);
}

} // namespace morqi
