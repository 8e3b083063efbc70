/*
 * Checks the time limits and the cold draw of Disease against a hand-set clock and loaded dice.
 * Stamps are written into the store as text and the component's own methods are called directly,
 * so no scene time has to pass. The cold test also reads the stamp back to tell a hit from a miss.
 */
#include "game/creature/Disease.h"
#include "harness/GameTest.h"

namespace morqi {
namespace {

using Conditions = GameTest;

TEST_F(Conditions, EachTimerRunsOutOnlyAfterItsSpanAndClearsAnUnreadableStamp) {
    struct Timer {
        bool (Disease::*isOver)();
        TextKey stamp;
        std::chrono::hours span;
        bool withoutStamp;
    };
    start(adult());
    clock.set("2026-06-10T11:00:00+09:00");
    Disease& disease = component<Disease>();
    for (const Timer& timer : {Timer{&Disease::isGiragiraAfterTime, key::Giragira_Last_at, 2h, false},
                               Timer{&Disease::isGiragiraAfterTime5, key::Giragira_Last_at, 5h, false},
                               Timer{&Disease::isKumaAfterTime, key::Kuma_Last_at, 3h, false},
                               Timer{&Disease::isAvarableCold, key::Cold_Last_at, 72h, true}}) {
        SCOPED_TRACE(timer.span.count());
        // With the clock at 11:00 and a span of 2h, a stamp of 09:00:00 is not yet over and one of
        // 08:59:59 is.
        store().set(timer.stamp, (clock.now() - timer.span).text());
        EXPECT_FALSE((disease.*timer.isOver)());
        store().set(timer.stamp, (clock.now() - timer.span - 1s).text());
        EXPECT_TRUE((disease.*timer.isOver)());
        // Text that is no time gets erased, and the call answers as for a missing stamp: true for
        // isAvarableCold, false for the other three.
        store().set(timer.stamp, "yesterday");
        EXPECT_EQ((disease.*timer.isOver)(), timer.withoutStamp);
        EXPECT_EQ(saved(timer.stamp), "");
    }
}

TEST_F(Conditions, ColdsAreCommonerFromDecemberToMarch) {
    start(adult());
    for (const auto& [month, highest] : {std::pair{"03", 20u}, {"04", 5u}, {"11", 5u}, {"12", 20u}}) {
        clock.set("2026-" + std::string(month) + "-15T12:00:00+09:00");
        // The miss has to come first, since the hit leaves the stamp behind. In March 21 misses
        // and 20 hits.
        dice.next(100, {highest + 1, highest});
        EXPECT_FALSE(component<Disease>().isCold_roulette()) << month;
        EXPECT_NE(saved(key::Cold_Last_at), clock.now().text());
        EXPECT_TRUE(component<Disease>().isCold_roulette()) << month;
        EXPECT_EQ(saved(key::Cold_Last_at), clock.now().text());
    }
}

} // namespace
} // namespace morqi
