/*
 * Checks that the data tables are refused when damaged and agree with each other when intact.
 * Faults are made in memory: a shipped table is parsed, one value is changed or removed, and
 * Tables::load receives the result through its reader in place of the file. The remaining tests
 * load the tables as they are and check the lookup by family and language, the texts for the shop
 * cards, and that names which must differ do differ.
 */
#include "game/core/Tables.h"

#include "platform/Assets.h"
#include "platform/Texts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <set>

namespace morqi {
namespace {

using Json = nlohmann::json;

/// Why the tables do not load when one of them has this text. Empty if they do.
std::string faultWith(const std::string& table, const std::string& text) {
    try {
        // Swaps the text for one path; other tables are read from the assets, so the load fails
        // because of the change under test.
        Tables::load([&](std::string_view path) {
            return path == "data/" + table + ".json" ? text : assets::read(path);
        });
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    // An accepted fault returns an empty string, in which the expected message cannot be found, so
    // the case fails.
    return {};
}

TEST(Tables, AFaultIsRefusedWithItsTableAndRow) {
    struct Case {
        std::string table;
        std::string pointer;
        std::optional<Json> replacement; // without one, the value is removed
        std::string fault;
    };
    // Pointers count rows from 0, and "-" names the place behind the last row, so "Serif" becomes
    // a fifth font. The faults are beginnings of messages, as they are compared as substrings. The
    // defence of 1LL << 32 would become 0 if it were cut to 32 bits, so it is caught only by a
    // check made before narrowing.
    const std::vector<Case> cases{
        // Too few or too many rows for the rules.
        {"GrowthData", "/PointList/4", {}, ".PointList must be at least 5 rows long, not 4"},
        {"foodData", "/nekoList/8", {}, ".nekoList must be exactly 9 rows long, not 8"},
        {"FontData", "/fontlist/-", "Serif", ".fontlist must be exactly 4 rows long, not 5"},
        {"FontData", "/faces/0/families", Json::array(), ".faces[0].families must be at least 1 rows long"},
        {"BackGroundData", "/AquariumList", Json::array(), ".AquariumList must be at least 4 rows"},
        {"EquipmentData", "/combined/33", {}, ".combined must be at least 34 rows"},
        {"EquipmentData", "/MounthlyPriceList/0", {}, ".MounthlyPriceList must be exactly 13 rows"},
        {"GenePanelData", "/GenerationList_Albino/0", {}, ".GenerationList_Albino must be exactly"},
        {"AchievementRewardData", "/AchievementRewardList/11", {}, ".AchievementRewardList must be exactly"},
        {"EbiErrorTextData", "/ErrorTextList_Han/5", {}, ".ErrorTextList_Han must be at least 6 rows"},
        {"ArtworkConfigData", "/ArtworkConfigList/2/spriteList", Json::array({"a", "b", "c"}),
         ".ArtworkConfigList[2].spriteList must be at least 4 rows"},
        // Values that a rule could not use.
        {"foodData", "/nekoList/3/point", {}, ".nekoList[3].point is missing"},
        {"foodData", "/nekoList/3/id", 4, ".nekoList[3].id must be the row's own number"},
        {"foodData", "/nekoList/1/hungerPoint", 101, ".nekoList[1].hungerPoint must be a whole number"},
        {"EquipmentData", "/night/2/price", -1, ".night[2].price must be a whole number"},
        {"EquipmentData", "/night/2/price", "300", ".night[2].price must be a whole number"},
        {"EquipmentData", "/gift/0/defence", 1LL << 32, ".gift[0].defence must be a whole number"},
        {"EquipmentData", "/baby/6", 7, ".baby[6].parameter is missing"},
        {"BackGroundData", "/AquariumList/1/SandColor", "#12345g", ".AquariumList[1].SandColor must be a"},
        {"AchievementData", "/AchievementList/5/RewardID", 99, ".AchievementList[5].RewardID must be"},
        {"AchievementData", "/AchievementList/2/Content", "three", ".AchievementList[2].Content must be"},
        {"AchievementData", "/AchievementList/8/Type", 5,
         ".AchievementList must be a list with at least 2 rows of Type 3, not 1"},
        {"LockerErrorTextData", "/ErrorTextList_En/3", "", ".ErrorTextList_En[3] must be filled in"},
    };
    for (const auto& [table, pointer, replacement, fault] : cases) {
        // Parsed afresh for each case, so that one fault does not carry over into the next.
        Json json = Json::parse(assets::read("data/" + table + ".json"));
        // Assignment can replace or append a value but not take one out, hence the JSON Patch
        // "remove". Taking a row out of a list moves the later ones up: without /PointList/4, the
        // five rows become four.
        if (replacement)
            json[Json::json_pointer(pointer)] = *replacement;
        else
            json = json.patch(Json::array({{{"op", "remove"}, {"path", pointer}}}));
        EXPECT_PRED_FORMAT2(testing::IsSubstring, table + fault, faultWith(table, json.dump()));
    }
    // An unclosed brace is not JSON at all, so the message names the table but no row.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "FontData cannot be read", faultWith("FontData", "{"));
}

TEST(Tables, FamiliesAndLanguagesFindTheirOwnRows) {
    const Tables tables = Tables::load();
    // Reads known rows through both kinds of index. If the order of Family or Language no longer
    // matched the data, a lookup would return a neighbour's row.
    EXPECT_EQ(tables.equipment[Family::Night].at(3).parameter, "mask_1");
    EXPECT_EQ(tables.equipment[Family::Baby].at(4).parameter, "ganmen_tako");
    EXPECT_EQ(tables.equipment[Family::March].at(1).name, "festival-doll");
    EXPECT_EQ(tables.fonts.fontlist[Language::TraditionalChinese], "MorQi Traditional Chinese");
    EXPECT_EQ(tables.achievements.AchievementList.at(0).Title[Language::SimplifiedChinese], "第一只MorQi");
    EXPECT_EQ(tables.ebiErrors.ErrorTextList[Language::English].at(2), "You have no tickets left.");
}

TEST(Tables, EveryFoodAndCostumeHasTheWordsForItsCard) {
    const Tables tables = Tables::load();
    std::vector<std::string> cards;
    for (const food& row : tables.foods.nekoList)
        cards.push_back("food." + row.name);
    for (const MonthPiece& piece : tables.equipment.monthPieces)
        cards.push_back("costume.month." + piece.name);
    // The names and the families share one index, so both must be in the same order. With .at, a
    // missing family throws and is not read past the end.
    for (std::size_t family = 0; family < kFamilyNames.size(); ++family)
        for (const Costume& costume : tables.equipment.families.at(family))
            cards.push_back("costume." + std::string(kFamilyNames.at(family)) + "." + costume.name);

    const Texts texts = Texts::load();
    // Builds keys such as costume.month. plus the piece's name plus .about, and relies on get
    // throwing for a missing text.
    for (const std::string& card : cards)
        for (const char* part : {".name", ".about"})
            EXPECT_NO_THROW(texts.get(card + part, Language::English)) << card << part;
}

// Hiding one family would hide another's costume, and one month's picture game would advance another's.
TEST(Tables, RowsShareNoAdultParameterAndNoSavedKey) {
    const Tables tables = Tables::load();
    std::set<std::string> parameters;
    for (const auto& family : tables.equipment.families) {
        // Compared by address, which works because the loop variable is a reference; a copy would
        // never match and the baby's rows would be included.
        if (&family == &tables.equipment[Family::Baby])
            continue;
        for (const Costume& costume : family)
            EXPECT_TRUE(parameters.insert(costume.parameter).second) << costume.parameter;
    }

    std::set<std::string> keys;
    // All four kinds of key go into one set, so a timer key that equals another game's score key
    // is caught too.
    for (const ArtworkConfig& game : tables.artwork.ArtworkConfigList)
        for (const std::string& key : {game.completionKey, game.timerKey, game.lastEquipKey, game.scoreKey})
            EXPECT_TRUE(keys.insert(key).second) << key;
}

} // namespace
} // namespace morqi
