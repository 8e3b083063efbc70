/*
 * Checks how the aquarium's look follows the hour, the chosen theme and what the creature wears.
 * The expected sprites and colours come from the same tables that the game loads, so changing a
 * colour there does not break a test. Entry 3 of the list is the lit look of entry 2: wearing a
 * light swaps the picture while the saved theme stays 2. The last test follows the light on to a
 * jingle that drives off an enemy.
 */
#include "../costume/WardrobeTest.h"
#include "game/enemy/AutomaticSubdue.h"

#include <QColor>
#include <QQuickItem>

namespace morqi {
namespace {

class Themes : public WardrobeTest {
protected:
    // QColor gives its name as a lower-case "#rrggbb", so the table's colours must be written that
    // way to compare equal.
    std::string colourOf(std::string_view name) const {
        return object(name).item().property("color").value<QColor>().name().toStdString();
    }
    void choose(const char* theme) {
        tap("settingsButton");
        tap(theme);
        tap("panel3Back");
    }

    const std::vector<Aquarium> themes = Tables::load().backGround.AquariumList;
};

TEST_F(Themes, TheWaterAndTheMoonFollowTheHour) {
    const Aquarium& ice = themes.at(1);
    struct Turn {
        const char* hour;
        std::string before;
        std::string after;
    };
    for (const Turn& turn : {Turn{"05", ice.WaterColor_Night, ice.WaterColor_DayTime},
                             Turn{"15", ice.WaterColor_DayTime, ice.WaterColor_Evening},
                             Turn{"18", ice.WaterColor_Evening, ice.WaterColor_Night}}) {
        // Starts four seconds before the hour, so the six-second wait crosses it: 05:59:56 becomes
        // 06:00:02. The first pass of the inner loop sees the old colour, the second the new.
        clock.set("2026-06-10T" + std::string(turn.hour) + ":59:56+09:00");
        start(adult().with(key::ThemeID, 1));
        for (const std::string& water : {turn.before, turn.after}) {
            EXPECT_EQ(colourOf("WaterColorImage"), water) << turn.hour;
            EXPECT_EQ(shown("moonAllObj"), water == ice.WaterColor_Night) << turn.hour;
            // The cover's moon keeps the night colour at each hour, unlike the water.
            EXPECT_EQ(colourOf("CoverAll_MoonImage"), ice.WaterColor_Night);
            wait(6s);
        }
    }
}

// 99 lies outside the list and falls back to entry 0. The restart shows that the later choice was
// saved.
TEST_F(Themes, AnUnknownThemeGivesTheFirstAndAnotherCanBeChosen) {
    start(adult().with(key::ThemeID, 99));
    EXPECT_EQ(art("BackgroundImage"), themes[0].BackGroundSprite);
    choose("themeChoice1");
    restart();
    EXPECT_EQ(art("SandImage"), themes[1].SandSprite);
    EXPECT_EQ(colourOf("FooderSpace"), themes[1].SandColor);
    EXPECT_TRUE(object("themeChosen1").isShown());
    EXPECT_FALSE(object("themeChosen0").isShown());
}

TEST_F(Themes, ALightBrightensTheDeepWhileItIsWornAwake) {
    const auto isLit = [this] { return art("BackgroundImage") == themes[3].BackGroundSprite; };
    start(rich(adult()));
    buy("normalCostume4");
    // The light alone must not change the chosen theme.
    EXPECT_EQ(saved(key::ThemeID), 0);
    choose("themeChoice2");
    EXPECT_TRUE(isLit());
    EXPECT_TRUE(object("themeChosen2").isShown());
    tap("sleepButton_off");
    // Asleep, the theme is still saved as 2, and waking brings the lit picture back without a new
    // choice.
    EXPECT_EQ(saved(key::ThemeID), 2);
    tap("sleepButton_on");
    EXPECT_TRUE(isLit());

    buy("normalCostume0");
    EXPECT_TRUE(isLit()) << "a combination keeps the lantern";
    takeOff();
    EXPECT_FALSE(isLit());
    buy("normalCostume4");
    // This costume takes the light's place, where the earlier one was combined with it.
    buy("nekoCostume0");
    EXPECT_FALSE(isLit());

    // The same equipment lights the deep at 389 minutes of growth and no longer at 390, the first
    // minute past the limit.
    for (const auto& [minutes, lit] : {std::pair{389, true}, {390, false}}) {
        start(egg()
                  .growth(minutes)
                  .with(key::ThemeID, 2)
                  .with(key::isBabyEquipment, 1)
                  .with(key::BabyEquipmentID, 10));
        EXPECT_EQ(isLit(), lit) << minutes;
    }
}

TEST_F(Themes, TheJingleComesAfterALookAwayFromTheLitDeepAndTurnsOneEnemyAway) {
    start(rich(adult()).with(key::ThemeID, 2));
    buy("normalCostume4");
    wait(3s);
    // The flag only marks the jingle as due. It is cleared, and the jingle shown, once the game
    // has been minimised and reopened.
    EXPECT_EQ(saved(key::isJaraFlg), 1);
    EXPECT_EQ(parameter("AdultObj", "jara"), Parameter::kHidden);

    minimiseFor(5s);
    wait(2s);
    EXPECT_EQ(saved(key::isJaraFlg), 0);
    EXPECT_EQ(parameter("AdultObj", "jara"), Parameter::kShown);

    // The enemy is due in one minute and the game is away for three, so it has come by the return.
    store().save(key::EnemyNotice_at, (clock.now() + 1min).text());
    minimiseFor(3min);
    // Waits for the movement to begin first; otherwise the wait for its end would succeed at once.
    waitUntil([this] { return component<AutomaticSubdue>().IsMoving; }, 10s);
    waitUntil([this] { return !component<AutomaticSubdue>().IsMoving; });
    EXPECT_EQ(saved(key::isEnemy), 0);
    EXPECT_EQ(parameter("AdultObj", "jara"), Parameter::kHidden);
}

} // namespace
} // namespace morqi
