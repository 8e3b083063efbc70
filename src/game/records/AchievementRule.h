#pragma once
// What happens when the player submits the research: one kind of badge after another is checked, and the
// first that is new is presented. Closing its page takes the check up again at the same kind.

#include "game/core/GameComponent.h"

namespace morqi {

class AchieveController;
class AchieveJsonController;
class generatinController;
class generationSave;

class AchievementRule : public GameComponent {
public:
    /// The values are those of `Achievement::Type`, in the order of the check.
    enum class Genre { FirstMorQi = 1, Generation, Size, BodyColor, DeathCount };

    using GameComponent::GameComponent;

    /// The submit button.
    void CheckAchieve();
    void ReCheckAchieve(Genre genre);
    /// Grants the size badges without presenting them.
    void CheckSizeList_void();

    Genre checkingGenre = Genre::FirstMorQi;

private:
    using Rule = Routine (AchievementRule::*)();

    Routine CheckAchieve_Coroutine();
    /// Checks `checkingGenre`, and sets the next genre going without waiting for it.
    Routine CheckAchieve_Coroutine2();

    // The genres.
    Routine check(Genre genre);
    void CheckGeneration();
    Routine checkRecords(Rule rule, std::vector<int> indexList);
    /// Presents the badge if it is new, unless another is being presented.
    void CheckAchievementDirection(int index);

    // The rules that search the record book. They only grant.
    Routine CheckSizeList();
    Routine CheckBodyColorList();
    Routine CheckDeathCountList();

    /// The badges of a genre, in the table's order.
    std::vector<int> indexListOf(Genre genre) const;

    Peer<AchieveController> _AchieveController{scene};
    Peer<AchieveJsonController> _AchieveJsonController{scene};
    Peer<generatinController> _generatinController{scene};
    Peer<generationSave> _generationSave{scene};

    const std::vector<int> Generation_indexList = indexListOf(Genre::Generation);
    const std::vector<int> Size_indexList = indexListOf(Genre::Size);           ///< smallest, largest
    const std::vector<int> BodyColor_indexList = indexListOf(Genre::BodyColor); ///< albino, melanin
    const std::vector<int> DeathCount_indexList = indexListOf(Genre::DeathCount);

    SceneObject loadingPanel{scene, "achievementLoadingPanel"};
    SceneObject failurePanel{scene, "achievementFailurePanel"};
    bool isNewAchieve = false; ///< a badge is being presented, so the check has stopped
};

} // namespace morqi
