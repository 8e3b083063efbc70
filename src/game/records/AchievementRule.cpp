/*
 * Searches the badge genres one after another, frames apart, and stops at the first badge that is
 * earned but not yet presented. CheckAchieve starts from the first genre; closing a badge's page
 * calls ReCheckAchieve, which resumes at the genre it is given. isNewAchieve is the shared stop
 * signal: CheckAchievementDirection sets it, and both entry points clear it. The rules that search
 * the records only grant, and the loop in checkRecords then presents.
 */
#include "game/records/AchievementRule.h"

#include "game/core/Numbers.h"
#include "game/records/AchieveController.h"
#include "game/records/AchieveJsonController.h"
#include "game/records/generatinController.h"
#include "game/records/generationSave.h"

namespace morqi {
namespace {

constexpr Seconds kCompiling = 1.5s;
// Rows of the achievement table, which has to keep these two badges in front.
constexpr int kFirstCreatureBadge = 0;
constexpr int kFirstLifeBadge = 1;
/// By the badge's place in its genre.
constexpr std::array kRecordSizes{50, 750};
constexpr std::array kRareColours{1, 2};

} // namespace

std::vector<int> AchievementRule::indexListOf(Genre genre) const {
    std::vector<int> indexList;
    for (int index = 0; const Achievement& badge : tables.achievements.AchievementList) {
        if (badge.Type == static_cast<int>(genre))
            indexList.push_back(index);
        ++index;
    }
    return indexList;
}

void AchievementRule::CheckAchieve() {
    start(CheckAchieve_Coroutine());
}

Routine AchievementRule::CheckAchieve_Coroutine() {
    isNewAchieve = false;
    loadingPanel.show();
    co_await realTime(kCompiling);
    checkingGenre = Genre::FirstMorQi;
    // Comes back after the first genre. The later ones run on their own, so the failure page may
    // show while they are still searching.
    co_await CheckAchieve_Coroutine2();
    // A later genre that finds a badge takes this page away again.
    if (!isNewAchieve)
        failurePanel.show();
    loadingPanel.hide();
}

void AchievementRule::ReCheckAchieve(Genre genre) {
    _AchieveController->achievementRewardPanel.hide();
    checkingGenre = genre;
    isNewAchieve = false;
    // The check waits a frame before it looks, so the list opened below is already up and a new
    // badge can hide it again.
    start(CheckAchieve_Coroutine2());
    _AchieveController->ShowAchievement();
}

Routine AchievementRule::CheckAchieve_Coroutine2() {
    co_await nextFrame();
    if (isNewAchieve)
        co_return;
    const Genre genre = checkingGenre;
    co_await check(genre);
    co_await nextFrame();
    // Stopping here leaves checkingGenre on the genre that found the badge, for CloseAchievePanel
    // to pass on. DeathCount has to stay the last value and the values consecutive: Size, 3, leads
    // to BodyColor, 4.
    if (isNewAchieve || genre == Genre::DeathCount)
        co_return;
    checkingGenre = static_cast<Genre>(static_cast<int>(genre) + 1);
    start(CheckAchieve_Coroutine2());
}

Routine AchievementRule::check(Genre genre) {
    switch (genre) {
    case Genre::FirstMorQi:
        CheckAchievementDirection(kFirstCreatureBadge);
        break;
    case Genre::Generation:
        CheckGeneration();
        break;
    case Genre::Size:
        co_await checkRecords(&AchievementRule::CheckSizeList, Size_indexList);
        break;
    case Genre::BodyColor:
        co_await checkRecords(&AchievementRule::CheckBodyColorList, BodyColor_indexList);
        break;
    case Genre::DeathCount:
        co_await checkRecords(&AchievementRule::CheckDeathCountList, DeathCount_indexList);
        break;
    }
}

void AchievementRule::CheckGeneration() {
    // A creature that is waiting for its rebirth has lived its life, though it has no record yet.
    const int lives = saturatedSum(store.get(key::generation), store.get(key::isReincarnation) == 1 ? 1 : 0);
    for (const int index : Generation_indexList) {
        // Content has to be a whole number in each row of this genre, or value() throws.
        const int needed = wholeNumber(tables.achievements.AchievementList[index].Content).value();
        // Once one badge is being presented, the rest wait for the recheck.
        if (!isNewAchieve && lives >= needed) {
            _AchieveJsonController->badges.at(index).Flg = 1;
            CheckAchievementDirection(index);
        }
    }
}

Routine AchievementRule::checkRecords(Rule rule, std::vector<int> indexList) {
    const auto presented = [&](int index) {
        return _AchieveJsonController->badges.at(index).DirectionFlg == 1;
    };
    // The rule is skipped until one of the first two badges has been presented. The loop below
    // runs regardless, so badges granted elsewhere still appear.
    if (presented(kFirstCreatureBadge) || presented(kFirstLifeBadge))
        co_await (this->*rule)();
    for (const int index : indexList)
        CheckAchievementDirection(index);
}

void AchievementRule::CheckAchievementDirection(int index) {
    if (isNewAchieve || !_AchieveJsonController->badges.at(index).isNew())
        return;
    loadingPanel.hide();
    failurePanel.hide();
    _AchieveController->achievementRewardPanel.hide();
    isNewAchieve = true;
    _AchieveController->AchievementDirection(index);
}

void AchievementRule::CheckSizeList_void() {
    start(CheckSizeList());
}

Routine AchievementRule::CheckSizeList() {
    std::vector<int> sizes;
    for (int record = 0; record < std::ssize(_generationSave->records); ++record)
        sizes.push_back(_generatinController->sizeOf(record));
    // Sizes have to match exactly: 750 earns the badge at place 1, and 749 does not. The table
    // needs a badge for each place, or at() throws.
    for (std::size_t place = 0; place < kRecordSizes.size(); ++place)
        if (std::ranges::count(sizes, kRecordSizes[place]) > 0)
            _AchieveController->GetAchievement(Size_indexList.at(place));
    co_await nextFrame();
}

Routine AchievementRule::CheckBodyColorList() {
    // The stored colour counts beside the recorded ones, so a rare colour can earn its badge
    // before any record shows it.
    for (std::size_t place = 0; place < kRareColours.size(); ++place)
        if (const int colour = kRareColours[place];
            store.get(key::isAlbino) == colour ||
            std::ranges::count(_generationSave->records, colour, &GenerationData::Albino) > 0)
            _AchieveController->GetAchievement(BodyColor_indexList.at(place));
    co_await nextFrame();
}

Routine AchievementRule::CheckDeathCountList() {
    const auto neverDied = [](const GenerationData& life) {
        return life.DeathCount == 0 || life.DeathCount_2 == 0;
    };
    // One matching record is enough, and an empty record book grants nothing.
    if (std::ranges::any_of(_generationSave->records, neverDied))
        _AchieveController->GetAchievement(DeathCount_indexList.at(0));
    co_await nextFrame();
}

} // namespace morqi
