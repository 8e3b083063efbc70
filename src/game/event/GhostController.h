#pragma once
// The ghosts of this generation's deaths, which drift across the tank while the creature sleeps.

#include "game/core/GameComponent.h"

namespace morqi {

class Ghost;

class GhostController : public GameComponent {
public:
    GhostController(Scene& scene, const Services& services);
    ~GhostController() override;

    /// Calls up the ghosts of the saved deaths, unless they are about already.
    void checkGhost();
    /// One ghost for each death, up to ten.
    void ghostCalculation(int _NumberOfDeaths, int _NumberOfDeaths_Adult, int _NumberOfDeaths_Baby);
    void createInstantiateGhost(int _InstantiatateNum, bool _isAdult, bool _isZombie);
    /// Removes every ghost at once.
    void DestroyGhost();

private:
    SceneObject GhostParent{scene, "GhostParent"};
    SceneObject GhostPrefab{scene, "GhostPrefab"};
    SceneObject movePosition_left{scene, "movePosition_left"};
    SceneObject movePosition_right{scene, "movePosition_right"};
    std::vector<std::unique_ptr<Ghost>> ghostObjList;
};

} // namespace morqi
