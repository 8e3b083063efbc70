#pragma once
// The picture games of single months, from before there was one for every month. They keep keys of their
// own and borrow their month's pictures. Only the debug panel plays them.

#include "game/core/GameComponent.h"

#include <optional>

namespace morqi {

class ArtworkController;

class OlderArtwork : public GameComponent {
public:
    struct Game {
        std::string_view name;
        int row; ///< of the pictures, in the artwork table
        IntKey timer;
        IntKey score;
        IntKey completion;
        TextKey startedAt;
        /// While this is 1 the brush has been dropped, and the timer neither starts nor stops.
        std::optional<IntKey> brush;
        bool showsPictures;
    };

    /// January's calligraphy, February's snowman, March's peach tree and April's eggs.
    static constexpr std::array<Game, 4> kGames{{
        {"Kakizome", 0, key::JanuaryTimer_Flg, key::kakizome_Score, key::completion_kakizome,
         key::Last_JanuaryEquipment_at, key::DropFude, true},
        {"Yukidaruma", 1, key::FebruaryTimer_Flg, key::yuki_Score, key::completion_yuki,
         key::Last_FebruaryEquipment_at, key::DropFude_February, true},
        {"Momo", 2, key::MarchTimer_Flg, key::momo_Score, key::completion_momo, key::Last_MarchEquipment_at,
         std::nullopt, true},
        {"Easter", 3, key::AprilTimer_Flg, key::Easter_Score, key::completion_Easter,
         key::Last_AprilEquipment_at, std::nullopt, false},
    }};

    OlderArtwork(Scene& scene, const Services& services, const Game& game)
        : GameComponent(scene, services), game(game) {}

    /// Loads the picture reached, and shows it.
    void StartMethod();
    void StartTimer();
    /// Adds the minutes since the start, to the nearest whole one.
    void StopTimer();
    /// Saves the picture that the score has earned, without showing it.
    void checkScore(int score);
    /// Draws a finished picture and shows it.
    void setGacha();
    /// Saves the picture's number.
    void setID();
    void reset();
    /// Shows the dropped brush ("fude") for as long as its flag is up.
    void CheckDropFude();
    /// A number outside the month's pictures shows the first.
    void ChangeSprite(int index);

private:
    bool isBrushDropped() const { return game.brush && store.get(*game.brush) == 1; }
    int pictureCount() const;

    Peer<ArtworkController> _ArtworkController{scene};

    const Game& game;
    int pictureID = 0;
    SceneObject easel{scene, "easel"};
    SceneObject fudeObj{scene, "fudeObj"};
};

} // namespace morqi
