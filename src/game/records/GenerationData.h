#pragma once
// One finished life, and the text in which the record file and the locker keep a list of them.

#include <string>
#include <string_view>
#include <vector>

namespace morqi {

/// The members are named as in the file. A list of counts has a comma after each: "2,0,1,".
struct GenerationData {
    int GenerationNum = 0; ///< the number of lives before this one; placeholders count from 1
    std::string MorqiID;   ///< 32 hexadecimal digits
    std::string Name;
    std::string BleakEnemyRecordStr;   ///< enemies repelled, of kinds 0 to 2
    std::string BleakEnemyRecordStr_2; ///< the same again
    int DeathCount = 0;
    int DeathCount_2 = 0; ///< the same again
    int DeathCount_adult = 0;
    int DeathCount_baby = 0;
    int LikeFood = 0;
    int DislikeFood = 0;
    std::string EatFoodRecordStr; ///< meals of foods 0 to 5
    int IsSavePicture = 0;        ///< 1 when `PictureID` is this life's own
    int PictureID = 0;
    std::string BeBorn_at;
    std::string Reincarnation_at;
    int Albino = 0;  ///< 0 normal, 1 albino, 2 melanin
    int MaxSize = 0; ///< 1 to 15, or 0 when the size was never fixed
    int Personality = 0;

    bool operator==(const GenerationData&) const = default;
};

/// The empty text holds no records, and a member that is absent is 0 or empty. Throws on any other text
/// that is not a list of records.
std::vector<GenerationData> parseGenerations(std::string_view text);
std::string serialiseGenerations(const std::vector<GenerationData>& records);

} // namespace morqi
