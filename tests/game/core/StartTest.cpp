/*
 * Checks what happens between opening a save and a game that can be played. The Start tests follow
 * new, old, damaged and interrupted saves through reloads and restarts. StartOrder compares the
 * components that StartMethod reports, and the numbered lines in the debug log, with one expected
 * list. WildSave collects key names from the sources, fills saves with extreme or unreadable
 * values, and passes each through expectPlayable, which accepts a death as long as starting over
 * leads back to a creature.
 */
#include "game/core/AudioManager.h"
#include "game/core/StartMethod.h"
#include "game/costume/Equipment.h"
#include "game/creature/Growth.h"
#include "game/creature/Mornaquid.h"
#include "game/creature/hunger.h"
#include "game/enemy/AutomaticSubdue.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/event/Moon.h"
#include "game/event/eventScript.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/records/AchieveController.h"
#include "game/records/generationSave.h"
#include "game/tank/AquariumController.h"
#include "game/tank/EbiManager.h"
#include "game/tank/WaterQuality.h"
#include "game/visitor/ToyController.h"
#include "harness/GameTest.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace morqi {
namespace {

using testing::HasSubstr;

using Start = GameTest;

TEST_F(Start, ANewGameKeepsItsGuideThroughItsReloadsUntilThePlayerClosesIt) {
    start(Save());
    // Read before the frames below run and compared after them, so a reload that made a second
    // uuid would be noticed. The length of 36 is the usual text form: 32 hexadecimal digits and
    // four hyphens.
    const std::string uuid = saved(key::uuid);
    // Looks at each of 180 frames, because a reload that dropped the guide for one frame would
    // escape a single check at the end.
    for (int frame = 0; frame < 180; ++frame, frames(1))
        ASSERT_TRUE(shown("HowUsePanel")) << frame;
    EXPECT_EQ(uuid.size(), 36u);
    EXPECT_EQ(saved(key::uuid), uuid);
    EXPECT_EQ(saved(key::wabi), 1);
    EXPECT_EQ(saved(key::SaveReloadScene), 1);
    EXPECT_EQ(text("VersionText"), "Version:" + saved(key::install_ver));
    EXPECT_NE(saved(key::like_food), saved(key::unlike_food));

    restart();
    tap("HowUsePanelBack");
    EXPECT_TRUE(shown("EggObjList0"));
    restart();
    EXPECT_FALSE(shown("HowUsePanel"));
    // Once closed, the guide can still be opened from the settings. Escape must then go back one
    // level, leaving panel3 open.
    tap("settingsButton");
    tap("howToButton");
    pressEscape();
    EXPECT_TRUE(shown("panel3") && !shown("HowUsePanel"));
}

class StartOrder : public GameTest {
protected:
    struct Starter {
        const Component* component;
        std::string name;
    };

    /// The start-up runs the components in this order of its own; the order in which the engine would
    /// call their start hooks is not relied on.
    std::vector<Starter> theOrder() const {
        // Components are matched by address, so the list is built again at each call and not kept
        // across a reload.
        return {{&component<Moon>(), "Moon"},
                {&component<eventScript>(), "eventScript"},
                {&component<Equipment>(), "Equipment"},
                {&component<AquariumController>(), "AquariumController"},
                {&component<generationSave>(), "generationSave"},
                {&component<Growth>(), "Growth"},
                {&component<WaterQuality>(), "WaterQuality"},
                {&component<EbiManager>(), "EbiManager"},
                {&component<LocalNotificationManager>(), "LocalNotificationManager"},
                {&component<Mornaquid>(), "Mornaquid"},
                {&component<AutomaticSubdue>(), "AutomaticSubdue"},
                {&component<hunger>(), "hunger"},
                {&component<LotteryEnemy>(), "LotteryEnemy"},
                {&component<AudioManager>(), "AudioManager"},
                {&component<ToyController>(), "ToyController"},
                {&component<AchieveController>(), "AchieveController"}};
    }

    std::vector<std::string> namesInTheOrder() const {
        std::vector<std::string> names;
        for (const Starter& starter : theOrder())
            names.push_back(starter.name);
        return names;
    }

    /// The components that the start-up ran, by name, so that a failure reads.
    std::vector<std::string> namesStarted() const {
        const std::vector<Starter> known = theOrder();
        std::vector<std::string> names;
        for (const Component* started : component<StartMethod>().componentsStarted()) {
            // A component that is not in the list still takes a place in the result, so an
            // unexpected start makes the two vectors differ and does not pass unnoticed.
            const auto found = std::ranges::find(known, started, &Starter::component);
            names.push_back(found == known.end() ? "a component out of the order" : found->name);
        }
        return names;
    }

    /// The numbers of the start-up's lines in the debug log, which are written before each component and
    /// after the last; the log is emptied.
    std::vector<int> numberedLines() {
        // std::stoi needs digits right after this prefix, apart from spaces. It ignores text
        // behind the number, but throws if a line has none.
        const std::string prefix = "[CallStartMethods] 各コンポーネントの初期化を開始";
        std::vector<int> numbers;
        // std::exchange hands over the old lines and leaves log empty; the lines live until the
        // loop ends. A second call therefore reports just what was logged since the first.
        for (const std::string& line : std::exchange(log, {}))
            if (line.starts_with(prefix))
                numbers.push_back(std::stoi(line.substr(prefix.size())));
        return numbers;
    }

    /// One run of the start-up's lines for each scene that was loaded since the log was emptied.
    std::vector<int> runs(int scenes) const {
        // A line before each component, and the closing one after the last.
        const int lines = static_cast<int>(theOrder().size()) + 1;
        // With sixteen components a scene has the numbers 1 to 17, so runs(2) is 1 to 17 twice
        // over.
        std::vector<int> numbers;
        for (int scene = 0; scene < scenes; ++scene)
            for (int number = 1; number <= lines; ++number)
                numbers.push_back(number);
        return numbers;
    }
};

TEST_F(StartOrder, EveryLoadStartsEachComponentOnceInItsPlace) {
    // Comes before the start, so that the lines of the very first load are logged too.
    allowDebugging();
    start(Save()); // a new game reloads its scene while it makes its files
    wait(2s);
    // Without at least one reload, the comparisons below would say nothing about a second load.
    ASSERT_GE(engine().sceneCount(), 2);
    EXPECT_EQ(namesStarted(), namesInTheOrder());
    EXPECT_EQ(numberedLines(), runs(engine().sceneCount()));

    start(adult());
    // Taken once the adult's scene is up: the reset below must add exactly one scene, and with it
    // one run of lines.
    const int before = engine().sceneCount();
    log.clear(); // only the coming reload's lines are counted
    tap("settingsButton");
    for (int taps = 0; taps < 20; ++taps)
        tap("suicideTapTarget");
    tap("suicideButton");
    wait(2s);
    ASSERT_TRUE(shown("EggObjList0"));
    EXPECT_EQ(engine().sceneCount(), before + 1);
    EXPECT_EQ(namesStarted(), namesInTheOrder());
    EXPECT_EQ(numberedLines(), runs(1));
}

TEST_F(Start, ThoseReloadsWaitForANameThatIsBeingTyped) {
    start(Save());
    tap("HowUsePanelBack");
    tap("profileButton");
    tap("namePanel_edit");
    type("Quick");
    // The name stays open for as long as the new game's reloads would need. The check of
    // SaveReloadScene at the end guards against the reloads being lost altogether instead of put
    // off.
    wait(3s);
    pressEnter();
    wait(3s);
    EXPECT_EQ(text("nameText"), "Quick");
    EXPECT_EQ(saved(key::SaveReloadScene), 1);
}

TEST_F(Start, AnOldSaveIsMigratedOnce) {
    start(adult()
              .points(-500)
              .with(key::ver1_6_4, 0)
              .with(key::ver1_6_9, 0)
              .with(key::NumberOfDeaths, 2)
              .with(key::NumberOfDeaths_adult, 5)
              .with(key::NumberOfDeaths_baby, 1)
              .with(key::kaiga_houchi_jikan, 30));
    EXPECT_EQ(text("MorqiPointText"), "MP:500");
    // Five adult deaths cannot fit in a total of two, so that count comes down to 2, while the one
    // baby death stays as it is.
    EXPECT_EQ(saved(key::NumberOfDeaths_adult), 2);
    EXPECT_EQ(saved(key::NumberOfDeaths_baby), 1);
    // The old key is changed after its value was carried over. A second migration at the restart
    // would put 45 into kaiga_Score, where 30 has to remain.
    store().save(key::kaiga_houchi_jikan, 45);
    frames(1);
    restart();
    EXPECT_EQ(saved(key::kaiga_Score), 30);
}

TEST_F(Start, AnAttackResumesUnlessTheCreatureSleeps) {
    // isEnemy counts from 1 and the object list from 0, so 3 brings back EnemyObjList2. In the
    // sleeping case the attack is dropped from the save as well, leaving 0.
    const Save attacked = adult().with(key::isEnemy, 3).with(key::GrowthRank, 12);
    start(attacked);
    EXPECT_TRUE(shown("EnemyObjList2") && shown("breakEnemyButton") && audio.looping("music/battle"));
    start(attacked.asleep());
    EXPECT_EQ(saved(key::isEnemy), 0);
    EXPECT_TRUE(shown("AdultObj") && shown("sleepButton_on") && audio.looping("music/calm"));
}

TEST_F(Start, ADamagedSaveIsToldOfUntilThePlayerHasReadIt) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // open() runs.
    std::ofstream(folder.path() / "save.db")
        << "This is no database, but it is long enough to be taken for one.";
    open();
    wait(3s);
    EXPECT_THAT(text("messageText"), HasSubstr("save.db.damaged"));
    tap("messagePanelBack");
    // Reloads after the message was closed; the tap that follows checks that the guide can then be
    // reached.
    scene().reload();
    wait(1s);
    tap("HowUsePanelBack");
}

// Asks for no particular outcome from a wild value, just that the game stays playable. Since the
// key names are read from the sources, a newly declared key joins these tests by itself.
class WildSave : public GameTest {
protected:
    static std::vector<std::string> namesIn(const char* file, const std::string& declaration) {
        // A file that cannot be opened gives an empty text and so an empty list, not an error.
        std::ifstream stream(std::filesystem::path(MORQI_SOURCE_DIR) / file);
        const std::string source(std::istreambuf_iterator<char>(stream), {});
        const std::regex pattern(declaration);
        // Collects capture group 1 of each match. The iterator refers to both source and pattern,
        // so they have to be named variables that outlive it.
        return {std::sregex_token_iterator(source.begin(), source.end(), pattern, 1), {}};
    }

    /// The names of all the keys of one type, straight from their declarations and from the one table that
    /// names keys.
    static std::vector<std::string> keyNames(const std::string& type) {
        // For "Int" the pattern finds b in IntKey a{"b" as well as in IntKey{"b", since the space
        // and the variable's name are optional.
        std::vector<std::string> names = namesIn("src/game/core/Keys.h", type + R"re(Key ?\w*\{"(\w+)")re");
        // The table does not state a key's type, so the ending decides: names in _at hold text and
        // the others whole numbers. For "Float" nothing is added.
        for (const std::string& name : namesIn("assets/data/ArtworkConfigData.json", R"re(Key": "(\w+)")re"))
            if (type == (name.ends_with("_at") ? "Text" : "Int"))
                names.push_back(name);
        return names;
    }

    /// The flags under which the other keys matter: a costume is worn, a toy is placed, a timer runs.
    static Save withEverythingInUse(Save save) {
        // A name must both start with is and end with Equipment: isNightEquipment is switched on,
        // while NightEquipmentID keeps the number that the save already has.
        for (const std::string& name : keyNames("Int"))
            if (name.ends_with("_Timer") || (name.starts_with("is") && name.ends_with("Equipment")))
                save = save.with(IntKey{name}, 1);
        // These flags fit neither naming pattern above, so they are listed by hand.
        for (const IntKey flag : {key::isGiragira, key::isKuma, key::isNui, key::isSetMorukisu,
                                  key::AutoClean, key::IsChinnanago, key::isWhiteDay})
            save = save.with(flag, 1);
        return save.with(key::AutoCleanTime, 600);
    }

    /// The creature is there to be looked after, if need be after starting over.
    void expectPlayable(const Save& save) {
        start(save);
        wait(1200ms);
        minimiseFor(2min);
        // A wild value may end the creature's life. That is accepted, provided the buttons for
        // starting over work.
        if (shown("GameOverPanel")) {
            tap("startOverButton");
            tap("resetDataButton");
            wait(1s);
        }
        EXPECT_TRUE(shown("player"));
        EXPECT_GE(saved(key::MorqiPoint), 0);
        EXPECT_TRUE(tryTap("tab0"));
        // Asked for last, so that problems raised while starting over or by the tap on tab0 count
        // too.
        EXPECT_THAT(takeProblems(), testing::IsEmpty());
    }

    // The extremes are where int arithmetic breaks: the minimum cannot be negated, and the maximum
    // cannot take one more. OneCounterAtATime picks its values from here by index, so the order
    // matters.
    static constexpr std::array kWildNumbers{-1, std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max()};
};

TEST_F(WildSave, EveryNumberAtOnce) {
    const std::vector<std::string> names = keyNames("Int");
    // Too short a list means that the sources were not found or not matched, and the test would
    // pass without trying much.
    ASSERT_GT(names.size(), 100u);
    // White Day, in the year of the monthly pictures.
    clock.set("2025-03-14T10:00:00+09:00");
    for (const int wild : kWildNumbers) {
        SCOPED_TRACE(wild);
        Save save = adult();
        for (const std::string& name : names)
            save = save.with(IntKey{name}, wild);
        // The cast rounds: the largest int becomes 2147483648 as a float.
        for (const FloatKey volume : {key::mainVolumeSlider, key::subVolumeSlider})
            save = save.with(volume, static_cast<float>(wild));
        expectPlayable(save);
        // A flag holding a wild number need not count as switched on, so a second round sets the
        // flags to 1 and leaves other numbers wild. Hunger and dirt return to 0 so that they do
        // not decide the result, and the three growth values try different ages.
        const Save busy = withEverythingInUse(save.hunger(0).dirt(0));
        expectPlayable(busy.growth(100));
        expectPlayable(busy.growth(500));
        expectPlayable(busy.growth(3500).asleep());
    }
}

TEST_F(WildSave, NoKeyCanBeParsed) {
    Save save = adult();
    // Each name is written as a TextKey whatever its declared type, so keys that are read as
    // numbers hold text as well. The text mixes empty fields, a number too large for 32 bits and a
    // byte that is not valid UTF-8.
    for (const char* type : {"Int", "Float", "Text"})
        for (const std::string& name : keyNames(type))
            save = save.with(TextKey{name}, "-1,,many,99999999999,\xff");
    expectPlayable(save);
}

TEST_F(WildSave, OneCounterAtATime) {
    // With all keys wild at once, an early death could keep the effect of another counter from
    // showing; here each one meets an otherwise ordinary adult.
    for (const IntKey counter :
         {key::GrowthPoint, key::GrowthRank, key::hungerPoint, key::dirtPoint, key::MorqiPoint,
          key::AutoCleanTime, key::BabySitterTime, key::isEnemy, key::isDead}) {
        // Indexes 1 and 2 are the smallest and largest int; -1 is left out.
        for (const int wild : {kWildNumbers[1], kWildNumbers[2]}) {
            SCOPED_TRACE(std::string(counter.name) + " = " + std::to_string(wild));
            expectPlayable(adult().with(counter, wild));
        }
    }
}

TEST_F(WildSave, EveryTimeAtOnce) {
    const std::vector<std::string> names = keyNames("Text");
    const Save busy = withEverythingInUse(adult());
    clock.set("2025-03-10T10:00:00+09:00");
    // Two texts that are no dates, a year zero, and a last second of 9999 whose offset of -14:00
    // carries it into the year 10000 in UTC.
    for (const char* wild : {"yesterday", "-1", "0000-01-01T00:00:00+00:00", "9999-12-31T23:59:59-14:00"}) {
        SCOPED_TRACE(wild);
        Save save = busy;
        for (const std::string& name : names)
            if (name.ends_with("_at"))
                save = save.with(TextKey{name}, wild);
        expectPlayable(save);
        // The same wild times once more for a sleeping creature, with Last_at replaced.
        expectPlayable(save.with(key::isSleep, 1).at(key::Last_at, {}));
    }
}

} // namespace
} // namespace morqi
