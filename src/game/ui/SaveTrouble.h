#pragma once
// Tells the player when the saved game was found damaged, or cannot be written.

#include "game/core/GameComponent.h"

namespace morqi {

class SaveTrouble : public GameComponent {
public:
    /// What the player has read already. It outlives the scene, since a new game reloads that at once.
    struct Acknowledged {
        bool damage = false;
        bool failure = false;
    };

    SaveTrouble(Scene& scene, const Services& services, Acknowledged& acknowledged)
        : GameComponent(scene, services), acknowledged(acknowledged) {}

    void update() override;
    void dismiss();

private:
    void tell(const std::string& message, bool& once);

    Acknowledged& acknowledged;
    bool* onScreen = nullptr; ///< the flag that dismissing the panel sets
    SceneObject messagePanel{scene, "messagePanel"};
    Text messageText{scene, "messageText"};
};

} // namespace morqi
