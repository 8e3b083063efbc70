/*
 * Builds lists of finished lives and starts a game whose record book holds them. Every field
 * follows from the life's number, so the same count gives the same list each time. The varied list
 * is the ordinary one with some fields overwritten.
 */
#include "harness/PastLives.h"

#include <array>

namespace morqi {

std::vector<GenerationData> pastLives(int count) {
    // Picture IDs run from 0 to 11 and then repeat, so life 12 has the picture of life 0.
    constexpr int kPictures = 12;
    std::vector<GenerationData> lives;
    for (int number = 0; number < count; ++number)
        lives.push_back({.GenerationNum = number,
                         .MorqiID = std::to_string(number),
                         .Name = "Life " + std::to_string(number + 1),
                         .DeathCount = 1,
                         .DeathCount_2 = 1,
                         .LikeFood = 1,
                         .DislikeFood = 2,
                         .EatFoodRecordStr = "9,8,1,0,0,0,",
                         .IsSavePicture = 1,
                         .PictureID = number % kPictures,
                         .MaxSize = 7});
    return lives;
}

std::vector<GenerationData> variedLives(int count) {
    constexpr std::array kNames{"MorQi", "Pebble",   "もるもる", "Professor Plate",
                                "小雾",  "Dumpling", "Misty"};
    constexpr std::array kColours{0, 0, 1, 0, 2};
    std::vector<GenerationData> lives = pastLives(count);
    for (GenerationData& life : lives) {
        // Seven names against five colours: the pairs repeat only after 35 lives.
        life.Name = kNames.at(life.GenerationNum % kNames.size());
        life.Albino = kColours.at(life.GenerationNum % kColours.size());
        // Lives 0, 23, 46 and so on are marked as having no saved picture.
        life.IsSavePicture = life.GenerationNum % 23 == 0 ? 0 : 1;
    }
    return lives;
}

void startWithLives(Playthrough& game, const std::vector<GenerationData>& lives, const Save& save) {
    // This must come first: it empties the folder and may write a blank generations.json, which
    // the next line replaces.
    game.prepare(save.with(key::generation, static_cast<int>(lives.size())));
    game.files.replace("generations.json", serialiseGenerations(lives));
    game.restart();
}

} // namespace morqi
