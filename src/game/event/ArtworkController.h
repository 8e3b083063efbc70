#pragma once
// The month's picture game: the minutes spent in the month's costume paint a picture, stage by stage.

#include "game/core/GameComponent.h"

namespace morqi {

/// Pictures 0 to 2 are the stages. The finished ones follow.
constexpr int kFirstFinishedPicture = 3;

/// A stage for each ten minutes, and then one of the finished pictures, drawn at random.
int pictureForScore(int minutes, int pictureCount, const SecureRandom& dice);

class ArtworkController : public GameComponent {
public:
    using GameComponent::GameComponent;

    // The rows of the table that other rules ask about.
    static constexpr int kMarchRow = 2;
    static constexpr int kAprilRow = 3;

    /// Turns to this month's row and shows its picture.
    void StartMethod_ArtworkController();

    // These act on the row in use.
    /// Does nothing once the picture is finished.
    void StartTimer();
    /// Adds the minutes since the start to the score. Does nothing unless the timer runs.
    void StopTimer();
    void CheckScore(int score);
    /// A number outside the row's pictures shows the first.
    void ChangeSprite(int id);
    void showPicture() { ChangeSprite(artworkID); }
    void ResetArtwork();

    // These act on any row.
    bool isTimerRunning(int row) const;
    bool isFinished(int row) const;
    /// Sets the row's timer running, as if it had been started at `since`.
    void runTimerSince(int row, LocalTime since);
    /// Puts one of the row's pictures on the easel.
    void display(int row, int id) const;

    int configID = 0;  ///< the row in use; January's until the calendar says otherwise
    int artworkID = 0; ///< the picture that it has reached

private:
    const ArtworkConfig& config(int row) const;

    std::vector<Image> targetImageList =
        scene.list<Image>("targetImageList", static_cast<int>(tables.artwork.ArtworkConfigList.size()));
};

} // namespace morqi
