/*
 * Runs one picture game as a stopwatch: time between start and stop becomes minutes of score, and
 * the score picks a picture. The timer flag, score, picture number and start time live in the
 * store under the keys of the game's row. Stopping saves the new picture without showing it.
 */
#include "game/event/OlderArtwork.h"

#include "game/core/Numbers.h"
#include "game/event/ArtworkController.h"

namespace morqi {

void OlderArtwork::StartMethod() {
    pictureID = store.get(game.completion);
    ChangeSprite(pictureID);
}

void OlderArtwork::StartTimer() {
    if (store.get(game.completion) >= kFirstFinishedPicture || isBrushDropped())
        return;
    stamp(game.startedAt);
    store.save(game.timer, 1);
}

void OlderArtwork::StopTimer() {
    // The flag must be up, so a second stop cannot add the same minutes again.
    if (store.get(game.timer) == 0 || isBrushDropped())
        return;
    // A score of 10 and a run of 4 minutes 40 seconds give 15.
    const int score = saturatedSum(store.get(game.score), roundedMinutes(timeSince(game.startedAt)));
    store.set(game.score, score);
    store.save(game.timer, 0);
    checkScore(score);
}

void OlderArtwork::checkScore(int score) {
    pictureID = pictureForScore(score, pictureCount(), secureRandom);
    setID();
}

void OlderArtwork::setGacha() {
    constexpr int kAmpleMinutes = 60;
    // The 60 minutes serve only to pick a picture; the stored score stays as it was.
    checkScore(kAmpleMinutes);
    ChangeSprite(pictureID);
}

void OlderArtwork::setID() {
    store.save(game.completion, pictureID);
}

void OlderArtwork::reset() {
    store.set(game.timer, 0);
    store.set(game.score, 0);
    pictureID = 0;
    setID();
    ChangeSprite(0);
}

void OlderArtwork::CheckDropFude() {
    if (game.brush)
        fudeObj.setShown(isBrushDropped());
}

void OlderArtwork::ChangeSprite(int index) {
    if (!game.showsPictures)
        return;
    _ArtworkController->display(game.row, index >= 0 && index < pictureCount() ? index : 0);
    easel.show();
}

int OlderArtwork::pictureCount() const {
    return static_cast<int>(tables.artwork.ArtworkConfigList.at(game.row).spriteList.size());
}

} // namespace morqi
