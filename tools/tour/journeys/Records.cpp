/*
 * Opens the records book, empty, with 8 lives and with 1000, and then collects badges from past
 * lives. The lives are made by variedLives and loaded at the start, so none has to be played.
 */
#include "harness/PastLives.h"
#include "tour/Tour.h"

namespace morqi {
namespace {

void leafThroughTheBook(Tour& tour) {
    tour.start(egg());
    tour.tap("recordsButton");
    tour.shot("empty");

    startWithLives(tour, variedLives(8));
    tour.tap("recordsButton");
    tour.shot("book");
    tour.tap("geneRButton3");
    tour.shot("life");
    tour.tap("shareButton");
    tour.shot("share");
    tour.tap("shareSaveButton");
    tour.shot("saved");

    startWithLives(tour, variedLives(1000));
    tour.tap("recordsButton");
    tour.shot("thick-book");
}

void earnEveryBadge(Tour& tour) {
    std::vector<GenerationData> lives = variedLives(10);
    // Two lives are altered by hand, so that the badges do not rest on the generated values alone.
    lives[1].MaxSize = 15;
    lives[2].DeathCount = 0;
    startWithLives(tour, lives);
    tour.tap("recordsButton");
    tour.tap("badgesButton");
    tour.shot("first");
    tour.tap("submitResearchButton");
    tour.shot("compiling");
    tour.wait(2s);
    tour.shot("new");
    while (tour.shown("achievementPanel")) {
        tour.tap("achievementPanelBack");
        // The pause gives a following panel time to appear; without it the loop could end early.
        tour.wait(300ms);
    }
    tour.shot("list");
    tour.tap("badgesNext");
    tour.shot("second-page");
    tour.tap("achievementRewardObjList8");
    tour.shot("detail");
    tour.tap("detailAchievementRewardPanelBack");
    // No life has been added since the first submission, so nothing new is left to earn.
    tour.tap("submitResearchButton");
    tour.wait(2s);
    tour.shot("nothing");
}

const Journey records{"records", leafThroughTheBook};
const Journey badges{"badges", earnEveryBadge};

} // namespace
} // namespace morqi
