#pragma once
// The game's catalogues, one for each JSON file of assets/data. Nothing writes them after the load, which
// checks that they hold every row that a rule can ask for. Pictures are given by name, colours as #rrggbb.

#include "platform/Language.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace morqi {

using Sprite = std::string;
using SpriteList = std::vector<Sprite>;

// Growing and feeding

struct GrowthData {
    std::vector<int> PointList; ///< MP for each second, by stage. Every adult uses entry 4.
};

struct food {
    int id = 0;
    std::string name;    ///< names its texts: food.<name>.name and .about
    int food_type = 0;   ///< taste group; only 1 to 3 can be liked or disliked
    int point = 0;       ///< price in MP
    int hungerPoint = 0; ///< relief, in percent of the stage's hunger limit
    Sprite StartImage;   ///< falling
    Sprite FinishImage;  ///< lying
    Sprite EventFoodStartImage;
    Sprite EventFoodFinishImage; ///< lying, on the noodle day
};

struct foodData {
    std::vector<food> nekoList; ///< the foods, by id
};

/// The creature's portraits. The three colours of a kind of portrait have lists of the same length.
struct GenePanelData {
    SpriteList nameButtonList; ///< the header's small picture, by stage code 0 to 13
    SpriteList GrowthList;     ///< one for each stage of a life
    SpriteList EggGrowthList;
    SpriteList BabyRandomGrowthList, AlbinoBabyRandomGrowthList, MelaninBabyRandomGrowthList;
    SpriteList RandomGrowthList, AlbinoRandomGrowthList, MelaninRandomGrowthList; ///< young adults
    SpriteList GenerationList, GenerationList_Albino, GenerationList_Melanin;     ///< by picture id
    SpriteList unsetGenerationList; ///< for old records, by the last hexadecimal digit of their id
};

// The tank

struct Aquarium {
    int ID = 0;
    std::string Name;
    std::string WaterColor_DayTime, WaterColor_Evening, WaterColor_Night;
    Sprite BackGroundSprite;
    Sprite SandSprite;
    std::string SandColor; ///< of the feeding strip
};

struct BackGroundData {
    std::vector<Aquarium> AquariumList; ///< by theme; 2 is the dark deep and 3 the same, lit
};

// Costumes

/// Combined costumes (Overlap in the saved keys) come of two normal ones. Neko costumes are cats.
enum class Family { Normal, Night, Baby, Combined, Neko, Gift, February, March };

/// By family, as the table and the texts spell them.
inline constexpr std::array<std::string_view, 8> kFamilyNames{"normal", "night", "baby",     "combined",
                                                              "neko",   "gift",  "february", "march"};

constexpr std::string_view nameOf(Family family) {
    return kFamilyNames.at(static_cast<std::size_t>(family));
}

struct Costume {
    /// The model parameter that shows it: the family's ParameterNameList. Masks, sushi, the octopus and the
    /// month's piece choose theirs at run time, and list the first.
    std::string parameter;
    /// Names its card, in place of the family's PanelLists: its art and costume.<family>.<name>.name, .about.
    std::string name;
    /// In MP: the family's PointList. The month's piece and baby costumes 7 and 14 are priced by rule.
    int price = 0;
    /// In minutes: the family's DefenceList. At night it is extra sleep; otherwise it times an eel alert.
    int defence = 0;
};

/// What normal and baby costume 11 are in one month.
struct MonthPiece {
    std::string parameter; ///< the same on both models
    std::string name;      ///< names its art and costume.month.<name>.name, .about
};

struct EquipmentData {
    std::array<std::vector<Costume>, kFamilyNames.size()> families;
    std::vector<MonthPiece> monthPieces;  ///< January first
    std::vector<int> MounthlyPriceList;   ///< by month 1 to 12
    std::vector<int> MounthlyDefenseList; ///< by month 1 to 12
    int RequestNum = 0;                   ///< which players' request normal costume 10 is; 29 is the rose

    /// A family's costumes, by number.
    const std::vector<Costume>& operator[](Family family) const {
        return families.at(static_cast<std::size_t>(family));
    }
};

/// One month's picture game, with the names of the saved keys that hold its state.
struct ArtworkConfig {
    std::string month;         ///< a label
    std::string completionKey; ///< the picture reached
    std::string timerKey;      ///< 1 while the timer runs
    std::string lastEquipKey;  ///< when it last started
    std::string scoreKey;      ///< minutes counted
    SpriteList spriteList;     ///< three stages, then the finished pictures
};

struct ArtworkConfigData {
    std::vector<ArtworkConfig> ArtworkConfigList; ///< January first
};

// Badges

struct Achievement {
    int ID = 0;
    int Type = 0;     ///< genre: 1 first creature, 2 generations, 3 size, 4 colour, 5 no death
    int RewardID = 0; ///< the row of its picture
    ByLanguage<std::string> Title;
    ByLanguage<std::string> Description;
    std::string Content; ///< in genre 2, the number of generations that earns it
};

struct AchievementData {
    std::vector<Achievement> AchievementList;
};

struct AchievementReward {
    int ID = 0;    ///< the badge that it pictures
    int Group = 0; ///< that badge's genre
    Sprite RewardSprite;
};

struct AchievementRewardData {
    std::vector<AchievementReward> AchievementRewardList; ///< in the order of the badges
};

// Words

/// A font that the scene names like a family, made of installed ones: each letter comes from the first family
/// that has it. So the Latin letters and figures of every language are set in the game's rounded Latin face,
/// and the rest in the language's own.
struct FontFace {
    std::string name;
    std::vector<std::string> families;
};

struct FontData {
    ByLanguage<std::string> fontlist; ///< font families, or the names of faces
    std::vector<FontFace> faces;
};

struct ErrorTextData {
    ByLanguage<std::vector<std::string>> ErrorTextList; ///< by error id; there is no error 1
};
/// 0 failed, 2 refused by the service, 3 no name, 4 name too long.
using LockerErrorTextData = ErrorTextData;
/// For shrimp tickets: 0 failed, 2 none left, 3 no such locker, 4 refused by the service, 5 no answer.
using EbiErrorTextData = ErrorTextData;

// Sound

/// Clips by id, each named by its path under assets/sound.
using ClipList = std::map<int, std::string>;

struct SoundData {
    ClipList clipList;          ///< tunes
    ClipList seClipList;        ///< effects
    ClipList ebiClipList;       ///< by kind of shrimp
    ClipList SEAudioObjectList; ///< loops
};

struct Tables {
    GrowthData growth;
    foodData foods;
    GenePanelData genePanel;
    BackGroundData backGround;
    EquipmentData equipment;
    ArtworkConfigData artwork;
    AchievementData achievements;
    AchievementRewardData achievementRewards;
    FontData fonts;
    LockerErrorTextData lockerErrors;
    EbiErrorTextData ebiErrors;
    SoundData sounds;

    /// Gives the text of an asset, such as "data/foodData.json".
    using Reader = std::function<std::string(std::string_view path)>;

    /// Throws at the first fault and says where it is: "foodData.nekoList[3].point is missing".
    static Tables load();
    static Tables load(const Reader& read);
};

} // namespace morqi
