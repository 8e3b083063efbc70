#pragma once
// The fixture of the tests in which an enemy or a visitor takes over the tank for a while.

#include "harness/GameTest.h"

namespace morqi {

/// An adult whose next enemy, of that kind, is overdue.
inline Save hunted(int kind, const Save& save = adult()) {
    return save.at(key::EnemyNotice_at, -5s).with(key::ScheduledEnemyID, kind);
}

class CompanyTest : public GameTest {
protected:
    void waitUntilShown(const std::string& name, Seconds limit = 60s) {
        waitUntil([&] { return shown(name); }, limit);
    }
    void waitUntilHidden(const std::string& name, Seconds limit = 60s) {
        waitUntil([&] { return !shown(name); }, limit);
    }

    /// As a tap on the rebirth or the revival would, but leaving the saved state as it is.
    void reloadScene() {
        scene().reload();
        wait(1s);
    }

    /// The creature is seen, it swims in the tank, nothing is left standing, and every tab opens.
    void expectEverydayLife(const std::string& body = "AdultObj") {
        wait(8s);
        EXPECT_TRUE(shown(body));
        for (const char* stray :
             {"EnemyObjList0", "EnemyObjList1", "EnemyObjList2", "EnemyObjList3", "togeObject",
              "togeImageObjList0", "togeImageObjList1", "enemyPanelObj_List0", "enemyPanelObj_List1",
              "breakEnemyButton", "YadikashiObj", "Yokokujyo", "TrackObj"})
            EXPECT_FALSE(shown(stray)) << stray;
        for (const char* loop : {"music/battle", "loops/lullaby", "loops/footsteps", "loops/babysitter-stay"})
            EXPECT_FALSE(audio.looping(loop)) << loop;

        const SceneObject creature = object("player");
        const float from = creature.position().x;
        EXPECT_NO_THROW(waitUntil(
            [&] {
                return std::abs(creature.position().x - from) > 0.5f && std::abs(creature.position().x) < 2;
            },
            15s))
            << "it does not swim";

        for (const std::string number : {"0", "1", "2"}) {
            tap("tab" + number);
            EXPECT_TRUE(shown("panel" + number));
            tap("panel" + number + "Back");
        }
    }
};

} // namespace morqi
