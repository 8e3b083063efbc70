/*
 * Turns time spent in the month's costume into a picture. StartMethod_ArtworkController picks the
 * row in use from the calendar, and has to run before the calls that work on configID. StartTimer
 * saves a start time, StopTimer adds the time since then to the score, and CheckScore turns the
 * score into a picture that it saves and shows. Score, timer and picture are kept in the store
 * under the keys that the row names.
 */
#include "game/event/ArtworkController.h"

#include "game/core/DebugScript.h"
#include "game/core/Numbers.h"
#include "game/core/Wording.h"

namespace morqi {

int pictureForScore(int minutes, int pictureCount, const SecureRandom& dice) {
    // 25 minutes give 2, the last stage. From 30 on the draw runs from 3 to pictureCount - 1, so a
    // row needs more than three pictures. A negative score counts as 0.
    constexpr int kMinutesPerStage = 10;
    const int stage = std::max(minutes, 0) / kMinutesPerStage;
    return stage < kFirstFinishedPicture ? stage
                                         : dice.GetSecureRandomNumber(kFirstFinishedPicture, pictureCount);
}

void ArtworkController::StartMethod_ArtworkController() {
    const int month = now().month();
    configID = month - 1;
    const std::string detail =
        filled("{0}, configID: {1}", {std::to_string(month), std::to_string(configID)});
    DebugScript::DebugLog("[Artwork] 現在の月1: " + detail);
    artworkID = store.get(IntKey{config(configID).completionKey});
    DebugScript::DebugLog("[Artwork] 現在の月2: " + detail);
    showPicture();
}

void ArtworkController::StartTimer() {
    // With a finished picture, another StopTimer would draw a new one at random, so the timer is
    // not started again.
    if (!isFinished(configID))
        runTimerSince(configID, now());
}

void ArtworkController::StopTimer() {
    const ArtworkConfig& row = config(configID);
    if (store.get(IntKey{row.timerKey}) == 0)
        return;
    // Only whole minutes count: a score of 15 and a run of 12.8 minutes make 27, which is picture
    // 2.
    const auto minutes = static_cast<float>(timeSince(TextKey{row.lastEquipKey}) / 1min);
    const int score = saturatedSum(store.get(IntKey{row.scoreKey}), saturated(std::floor(minutes)));
    store.set(IntKey{row.timerKey}, 0);
    store.save(IntKey{row.scoreKey}, score);
    CheckScore(score);
}

void ArtworkController::CheckScore(int score) {
    const ArtworkConfig& row = config(configID);
    artworkID = pictureForScore(score, static_cast<int>(row.spriteList.size()), secureRandom);
    store.save(IntKey{row.completionKey}, artworkID);
    showPicture();
}

void ArtworkController::ChangeSprite(int id) {
    const ArtworkConfig& row = config(configID);
    // The lambda captures id by reference, so the later logs show the corrected number.
    const auto detail = [&] {
        return filled("画像変更: configID={0}, id={1}", {std::to_string(configID), std::to_string(id)});
    };
    DebugScript::DebugLog("[ChangeSprite1] " + detail());
    if (id < 0 || id >= std::ssize(row.spriteList))
        id = 0;
    DebugScript::DebugLog("[ChangeSprite2] " + detail() +
                          "  _ArtworkConfigData.ArtworkConfigList[configID]//" + row.month);
    display(configID, id);
    DebugScript::DebugLog("[ChangeSprite3] " + detail());
}

// Unlike ChangeSprite, this does not correct id: at() throws for one outside the row.
void ArtworkController::display(int row, int id) const {
    targetImageList.at(row).setSprite(config(row).spriteList.at(id));
    for (int each = 0; each < std::ssize(targetImageList); ++each)
        targetImageList[each].setShown(each == row);
}

void ArtworkController::ResetArtwork() {
    const ArtworkConfig& row = config(configID);
    store.set(IntKey{row.timerKey}, 0);
    store.set(IntKey{row.scoreKey}, 0);
    store.save(IntKey{row.completionKey}, 0);
    ChangeSprite(0);
}

bool ArtworkController::isTimerRunning(int row) const {
    return store.get(IntKey{config(row).timerKey}) == 1;
}

bool ArtworkController::isFinished(int row) const {
    return store.get(IntKey{config(row).completionKey}) >= kFirstFinishedPicture;
}

// A start 25 minutes back lets StopTimer add 25, provided that the row is the one in use.
void ArtworkController::runTimerSince(int row, LocalTime since) {
    store.set(TextKey{config(row).lastEquipKey}, since.text());
    store.save(IntKey{config(row).timerKey}, 1);
}

const ArtworkConfig& ArtworkController::config(int row) const {
    return tables.artwork.ArtworkConfigList.at(row);
}

} // namespace morqi
