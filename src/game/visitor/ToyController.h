#pragma once
// The adult's toys: three wind-up crabs ("kani") and a plush ("nui") that wears out as it is played with.

#include "game/visitor/kani.h"

namespace morqi {

class GameManager;
class Growth;

/// Which picture the plush shows after that many minutes with a creature of that personality, 1 to 10.
int plushPicture(int personality, int minutes);

class ToyController : public GameComponent {
public:
    using GameComponent::GameComponent;

    void StartMethod_ToyController();

    // The crabs.
    void DropToy() { DropKani(); }
    /// Drops the next crab, or takes them all away once all are out.
    void DropKani();
    void HideKani();
    bool anyCrabEaten() const;

    // The plush.
    /// Drops it, or takes it away again.
    void DropNui();
    void HideNui();
    /// Chooses its picture by the time since it was dropped.
    void calculationNui();
    void ChangeNuiImage(int _spriteNum);

    /// Shows the side button to an adult with no crab inside it, and hides it otherwise.
    void refreshToyButton();

    SceneObject ToyOffButton{scene, "ToyOffButton"}; ///< the side button
    SceneObject ToyOnButton{scene, "ToyOnButton"};   ///< its mark while a toy is out
    int isActiveKani = 0;                            ///< how many crabs are out
    std::array<kani, key::isKani.size()> KaniObjList{kani{scene, services, 0}, kani{scene, services, 1},
                                                     kani{scene, services, 2}};

private:
    enum class Toy { Crabs = 1, Plush = 2 };

    void SetBottonParam(Toy _bottonID, bool _isON);

    Image NuiObj{scene, "NuiObj"};
    SceneObject NuiStartPoint{scene, "NuiStartPoint"};
    SceneObject NuiEndPoint{scene, "NuiEndPoint"};
    Image crabButtonImage{scene, "buttonImageList1"};
    Image plushButtonImage{scene, "buttonImageList2"};
    bool isDropNui = false; ///< the plush was dropped in this scene
    Tween _tweener;

    Peer<GameManager> _GameManager{scene};
    Peer<Growth> _Growth{scene};
};

} // namespace morqi
