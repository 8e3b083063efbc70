/*
 * Turns the JSON files under data/ into typed tables, and throws at the first value that breaks a
 * rule. A reader is given an Entry, which steps into members and rows, carries its path along and
 * checks each value as it is taken out. The loader parses one file at a time and keeps the
 * document alive until its reader has returned. The tables are independent of each other, except
 * that the rewards are measured against the achievements and so come after them.
 */
#include "game/core/Tables.h"

#include "game/core/Keys.h"
#include "platform/Assets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace morqi {
namespace {

using Json = nlohmann::json;

/// How many rows a list's readers need.
struct Count {
    std::size_t least;
    std::size_t most;
};
constexpr Count exactly(std::size_t rows) {
    return {rows, rows};
}
// The largest size_t stands for no upper limit, so one comparison in list serves both kinds of
// count.
constexpr Count atLeast(std::size_t rows) {
    return {rows, std::numeric_limits<std::size_t>::max()};
}

constexpr std::size_t kMonths = 12;
/// No price or duration comes near it, and minutes up to it still fit an int as seconds.
constexpr int kLargestNumber = 9'999'999;

/// A value in a table that knows where it is, so that a fault can name its table and row.
class Entry {
public:
    Entry(const Json& value, std::string place, std::size_t row = 0)
        : value(value), place(std::move(place)), row(row) {}

    Entry operator[](const std::string& member) const {
        // A value that is not an object contains no member, so it too is reported as missing, with
        // its path.
        if (!value.contains(member))
            throw std::runtime_error(place + "." + member + " is missing");
        // The row number is handed down to the member. That is how id, called on row["id"], still
        // knows which row it belongs to.
        return {value.at(member), place + "." + member, row};
    }

    /// Reads each row of a list with a function of an entry, or with a member of this class.
    template <class Read>
    auto list(Count count, Read read) const {
        // The type is tested before the length because other kinds of JSON value have a size as
        // well: an object with twelve members would pass for a list of twelve rows.
        require(value.is_array(), "a list");
        require(value.size() >= count.least && value.size() <= count.most,
                std::string(count.least == count.most ? "exactly " : "at least ") +
                    std::to_string(count.least) + " rows long, not " + std::to_string(value.size()));
        std::vector<std::invoke_result_t<Read, const Entry&>> rows;
        // The fourth row of nekoList gets the place foodData.nekoList[3] and the row number 3, and
        // its id is then reported as foodData.nekoList[3].id.
        for (std::size_t i = 0; i < value.size(); ++i)
            rows.push_back(std::invoke(read, Entry{value[i], place + "[" + std::to_string(i) + "]", i}));
        return rows;
    }
    SpriteList sprites(Count count) const { return list(count, &Entry::name); }

    int between(int least, int most) const {
        // The whole-number test is needed because 2.5 lies within a range of 0 to 100 and would be
        // cut to 2 on conversion. The limits are compared before the value becomes an int, so
        // 5000000000 is turned away and never squeezed into one.
        require(value.is_number_integer() && value >= least && value <= most,
                "a whole number from " + std::to_string(least) + " to " + std::to_string(most));
        return value.get<int>();
    }
    int number() const { return between(0, kLargestNumber); }
    /// Rules find a row by its position, so an id must agree with it.
    int id() const {
        // Rows count from 0, so the first row must hold 0 and the fourth 3. The text "3" is not
        // equal to the number and fails.
        require(value == row, "the row's own number");
        return value.get<int>();
    }

    std::string text() const {
        require(value.is_string(), "a text");
        return value.get<std::string>();
    }
    std::string name() const {
        require(!text().empty(), "filled in");
        return text();
    }
    std::string colour() const {
        std::string colour = text();
        // The length is tested first, since front must not be called on an empty text. The search
        // starts at 1 to pass over the # sign. #12AbeF is accepted, while #12f is too short and
        // #12AbeG has a letter that is no hex digit.
        require(colour.size() == 7 && colour.front() == '#' &&
                    colour.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos,
                "a colour written as #rrggbb");
        return colour;
    }

    /// Reads the four members whose names are the stem and a language's suffix.
    template <class Read>
    auto byLanguage(const std::string& stem, Read read) const {
        const auto in = [&](const char* suffix) { return std::invoke(read, (*this)[stem + suffix]); };
        // The stem Title reads Title_Ja, Title_Kan, Title_Han and Title_En. The values are filled
        // in by position, so a change in this order would give one language the text of another.
        // The call inside decltype is never run and only supplies the type.
        return ByLanguage<decltype(in(""))>{{in("_Ja"), in("_Kan"), in("_Han"), in("_En")}};
    }

    std::size_t index() const { return row; }
    // The text completes the sentence "place must be ...", so callers pass a phrase such as "a
    // list". It is built even when the condition holds.
    void require(bool holds, const std::string& what) const {
        if (!holds)
            throw std::runtime_error(place + " must be " + what);
    }

private:
    // Held by reference, so the parsed document has to outlive this entry and those made from it.
    // Readers therefore return copies of what they need.
    const Json& value;
    std::string place;
    std::size_t row;
};

GrowthData readGrowth(const Entry& table) {
    constexpr std::size_t kEggsBabyAndAdult = 5;
    return {table["PointList"].list(atLeast(kEggsBabyAndAdult), &Entry::number)};
}

food readFood(const Entry& row) {
    return {.id = row["id"].id(),
            .name = row["name"].name(),
            .food_type = row["food_type"].number(),
            .point = row["point"].number(),
            .hungerPoint = row["hungerPoint"].between(0, 100),
            .StartImage = row["StartImage"].name(),
            .FinishImage = row["FinishImage"].name(),
            .EventFoodStartImage = row["EventFoodStartImage"].name(),
            .EventFoodFinishImage = row["EventFoodFinishImage"].name()};
}

foodData readFoods(const Entry& table) {
    // Each food needs a saved key to count its meals.
    return {table["nekoList"].list(exactly(key::EatFood.size()), readFood)};
}

GenePanelData readGenePanel(const Entry& table) {
    constexpr std::size_t kStageCodes = 14;
    constexpr std::size_t kStages = 7;
    constexpr std::size_t kEggPortraits = 4;
    constexpr std::size_t kHexDigits = 16;

    // A portrait is chosen from the normal list, and then looked up in the creature's own colour.
    const SpriteList babies = table["BabyRandomGrowthList"].sprites(atLeast(1));
    // These three lists are kept in variables because their lengths set those of the coloured
    // lists below. With 8 normal adults, the albino and melanin lists must have 8 rows each, and
    // an index into one is then valid in the others.
    const SpriteList adults = table["RandomGrowthList"].sprites(atLeast(1));
    const SpriteList generations = table["GenerationList"].sprites(atLeast(1));
    return {.nameButtonList = table["nameButtonList"].sprites(exactly(kStageCodes)),
            .GrowthList = table["GrowthList"].sprites(exactly(kStages)),
            .EggGrowthList = table["EggGrowthList"].sprites(exactly(kEggPortraits)),
            .BabyRandomGrowthList = babies,
            .AlbinoBabyRandomGrowthList = table["AlbinoBabyRandomGrowthList"].sprites(exactly(babies.size())),
            .MelaninBabyRandomGrowthList =
                table["MelaninBabyRandomGrowthList"].sprites(exactly(babies.size())),
            .RandomGrowthList = adults,
            .AlbinoRandomGrowthList = table["AlbinoRandomGrowthList"].sprites(exactly(adults.size())),
            .MelaninRandomGrowthList = table["MelaninRandomGrowthList"].sprites(exactly(adults.size())),
            .GenerationList = generations,
            .GenerationList_Albino = table["GenerationList_Albino"].sprites(exactly(generations.size())),
            .GenerationList_Melanin = table["GenerationList_Melanin"].sprites(exactly(generations.size())),
            .unsetGenerationList = table["unsetGenerationList"].sprites(exactly(kHexDigits))};
}

Aquarium readAquarium(const Entry& row) {
    return {.ID = row["ID"].id(),
            .Name = row["Name"].name(),
            .WaterColor_DayTime = row["WaterColor_DayTime"].colour(),
            .WaterColor_Evening = row["WaterColor_Evening"].colour(),
            .WaterColor_Night = row["WaterColor_Night"].colour(),
            .BackGroundSprite = row["BackGroundSprite"].name(),
            .SandSprite = row["SandSprite"].name(),
            .SandColor = row["SandColor"].colour()};
}

BackGroundData readBackGround(const Entry& table) {
    constexpr std::size_t kUpToTheLitDeep = 4;
    return {table["AquariumList"].list(atLeast(kUpToTheLitDeep), readAquarium)};
}

Costume readCostume(const Entry& row) {
    return {.parameter = row["parameter"].name(),
            .name = row["name"].name(),
            .price = row["price"].number(),
            .defence = row["defence"].number()};
}

MonthPiece readMonthPiece(const Entry& row) {
    return {.parameter = row["parameter"].name(), .name = row["name"].name()};
}

EquipmentData readEquipment(const Entry& table) {
    // By family: enough to reach the highest number that has a rule of its own.
    constexpr std::array<std::size_t, kFamilyNames.size()> kCostumesNeeded{15, 4, 15, 34, 1, 4, 1, 2};

    EquipmentData data;
    // The position of a family picks its name, its least number of rows and its place in the
    // result, so all three must keep the same order. A name added without a number above would get
    // 0, and an empty list would then be accepted for it.
    for (std::size_t family = 0; family < kFamilyNames.size(); ++family)
        data.families.at(family) = table[std::string(kFamilyNames.at(family))].list(
            atLeast(kCostumesNeeded.at(family)), readCostume);
    data.monthPieces = table["monthPieces"].list(exactly(kMonths), readMonthPiece);
    data.MounthlyPriceList = table["MounthlyPriceList"].list(exactly(kMonths + 1), &Entry::number);
    data.MounthlyDefenseList = table["MounthlyDefenseList"].list(exactly(kMonths + 1), &Entry::number);
    data.RequestNum = table["RequestNum"].number();
    return data;
}

ArtworkConfig readArtworkConfig(const Entry& row) {
    constexpr std::size_t kStagesAndOneFinish = 4;
    return {.month = row["month"].name(),
            .completionKey = row["completionKey"].name(),
            .timerKey = row["timerKey"].name(),
            .lastEquipKey = row["lastEquipKey"].name(),
            .scoreKey = row["scoreKey"].name(),
            .spriteList = row["spriteList"].sprites(atLeast(kStagesAndOneFinish))};
}

ArtworkConfigData readArtwork(const Entry& table) {
    return {table["ArtworkConfigList"].list(exactly(kMonths), readArtworkConfig)};
}

constexpr int kGenres = 5;

Achievement readAchievement(const Entry& row) {
    constexpr int kGenerationsGenre = 2;
    constexpr std::size_t kMostDigits = 6;

    // The detail view takes a badge and its picture from the same row of the two tables.
    Achievement badge{.ID = row["ID"].id(),
                      .Type = row["Type"].between(1, kGenres),
                      .RewardID = row["RewardID"].id(),
                      .Title = row.byLanguage("Title", &Entry::name),
                      .Description = row.byLanguage("Description", &Entry::name),
                      .Content = row["Content"].text()};
    // Badges of other types may hold any text here, even an empty one. For this type the limit of
    // six digits keeps the number well within an int: 999999 passes, while 1000000, -5 and an
    // empty text do not.
    if (badge.Type == kGenerationsGenre)
        row["Content"].require(!badge.Content.empty() && badge.Content.size() <= kMostDigits &&
                                   badge.Content.find_first_not_of("0123456789") == std::string::npos,
                               "a number of generations");
    return badge;
}

AchievementData readAchievements(const Entry& table) {
    // The first creature, a generation count, two sizes, two colours and the life without a death.
    constexpr std::size_t kBadgesWithRules = 7;
    // By genre: the rules take the smallest and the largest size, the albino and the melanin colour and the
    // life without a death by their place among the badges of their genre.
    constexpr std::array<std::ptrdiff_t, kGenres> kPlacesTaken{0, 0, 2, 2, 1};

    const Entry list = table["AchievementList"];
    AchievementData data{list.list(atLeast(kBadgesWithRules), readAchievement)};
    // How many badges a genre has can be known only once the whole list is read, so this check
    // stands apart from readAchievement.
    for (int genre = 1; genre <= kGenres; ++genre) {
        const std::ptrdiff_t rows = std::ranges::count(data.AchievementList, genre, &Achievement::Type);
        // Genres count from 1 and the array from 0. Genre 3 takes the entry at 2, which asks for
        // at least two badges, and genre 1 asks for none.
        const std::ptrdiff_t needed = kPlacesTaken.at(static_cast<std::size_t>(genre - 1));
        list.require(rows >= needed, "a list with at least " + std::to_string(needed) + " rows of Type " +
                                         std::to_string(genre) + ", not " + std::to_string(rows));
    }
    return data;
}

AchievementReward readReward(const Entry& row) {
    return {.ID = row["ID"].id(),
            .Group = row["Group"].between(1, kGenres),
            .RewardSprite = row["RewardSprite"].name()};
}

// The caller passes the number of achievements. As ids on both sides equal their row, a RewardID
// of 4 then has a reward in row 4.
AchievementRewardData readRewards(const Entry& table, std::size_t badges) {
    return {table["AchievementRewardList"].list(exactly(badges), readReward)};
}

FontData readFonts(const Entry& table) {
    FontData data;
    auto& families = data.fontlist.values;
    // The move writes as many names as it is given, without looking at the size of the array, so
    // the list must have exactly that many rows.
    std::ranges::move(table["fontlist"].list(exactly(families.size()), &Entry::name), families.begin());
    // The list of faces may be empty but not absent, and each face in it has to name at least one
    // family.
    data.faces = table["faces"].list(atLeast(0), [](const Entry& face) {
        return FontFace{.name = face["name"].name(),
                        .families = face["families"].list(atLeast(1), &Entry::name)};
    });
    return data;
}

ErrorTextData readErrors(const Entry& table, std::size_t highestId) {
    constexpr std::size_t kUnusedId = 1;
    // An error's id is its row, so a highest id of 4 calls for at least 5 rows in each language.
    // Row 1 alone may be an empty text, though it must still be there to keep the later rows in
    // place.
    const auto readText = [](const Entry& row) { return row.index() == kUnusedId ? row.text() : row.name(); };
    return {table.byLanguage(
        "ErrorTextList", [&](const Entry& texts) { return texts.list(atLeast(highestId + 1), readText); })};
}

ClipList readClips(const Entry& list, std::initializer_list<int> ids) {
    ClipList clips;
    // Each id is looked up as a member named by its digits, 13 as "13". One that is absent throws,
    // and a member whose id is not in the call is ignored, so a new clip has to be added both to
    // the file and to the ids.
    for (const int id : ids)
        clips[id] = list[std::to_string(id)].name();
    return clips;
}

SoundData readSounds(const Entry& table) {
    return {.clipList = readClips(table["clipList"], {0, 1, 3, 4}),
            .seClipList =
                readClips(table["seClipList"], {0, 1, 2, 4, 5, 6, 7, 8, 13, 22, 24, 26, 27, 28, 32, 33}),
            .ebiClipList = readClips(table["ebiClipList"], {0, 1, 2, 3, 4, 5, 6}),
            .SEAudioObjectList = readClips(table["SEAudioObjectList"], {2, 5, 6, 7, 8, 9, 10})};
}

Json parse(const Tables::Reader& read, const std::string& table) {
    // Covers the reading of the file as well as its parsing, and puts the table's name in front of
    // either message. Faults found later by an Entry are not caught here, as they already carry
    // their path.
    try {
        return Json::parse(read("data/" + table + ".json"));
    } catch (const std::exception& error) {
        throw std::runtime_error(table + " cannot be read: " + error.what());
    }
}

} // namespace

Tables Tables::load() {
    return load(assets::read);
}

// The first fault leaves by an exception, so a caller gets either all of the tables or none. The
// reader is given the path of each file and returns its contents.
Tables Tables::load(const Reader& read) {
    constexpr std::size_t kLastLockerError = 4;
    constexpr std::size_t kLastTicketError = 5;
    const auto table = [&](const std::string& name, auto readTable, auto... arguments) {
        // The entry passed on below refers to this document, which lives until the reader has
        // returned its result.
        const Json json = parse(read, name);
        return readTable(Entry{json, name}, arguments...);
    };

    Tables tables;
    tables.growth = table("GrowthData", readGrowth);
    tables.foods = table("foodData", readFoods);
    tables.genePanel = table("GenePanelData", readGenePanel);
    tables.backGround = table("BackGroundData", readBackGround);
    tables.equipment = table("EquipmentData", readEquipment);
    tables.artwork = table("ArtworkConfigData", readArtwork);
    tables.achievements = table("AchievementData", readAchievements);
    // Has to come after the achievements, whose number of rows it needs. Read earlier, it would
    // measure the rewards against an empty list.
    tables.achievementRewards =
        table("AchievementRewardData", readRewards, tables.achievements.AchievementList.size());
    tables.fonts = table("FontData", readFonts);
    tables.lockerErrors = table("LockerErrorTextData", readErrors, kLastLockerError);
    tables.ebiErrors = table("EbiErrorTextData", readErrors, kLastTicketError);
    tables.sounds = table("sounds", readSounds);
    return tables;
}

} // namespace morqi
