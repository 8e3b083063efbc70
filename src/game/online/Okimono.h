#pragma once
// The ornaments in the tank. The service says what they look like and where they stand; the saved game
// says which of them the player owns.

#include "game/core/GameComponent.h"
#include "game/online/OkimonoData.h"

namespace morqi {

class LoadAndSaveJSON;
class LoadAndSaveTexture;

class Okimono : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Grants ornament 0, the apology gift, to a player who is owed it.
    void wabiDataArrangement();

    // Rebuilding the set. The old ornaments stay until the new ones are loaded.
    void setInitialOkimono() { start(setInitialOkimonoCroutine(false)); }
    /// With `isUpdate` the ornament file is downloaded even if it is cached. Replaces a running rebuild.
    Routine setInitialOkimonoCroutine(bool isUpdate);

    // The objects in the tank.
    /// Creates one for each owned ornament that has a record.
    void checkInitialOkimono();
    void deleteAllOkimonoPrefab();
    /// By its place among the objects, which is left empty.
    void deleteOkimonoPrefab(int okimonoID);
    /// Shows one of the ornaments that come with the scene.
    void showOkimonoObj(int okimonoID) { OkimonoObjList.at(okimonoID).show(); }

private:
    Routine rebuild(bool isUpdate);
    Routine getOkimonoPrefabData(bool isUpdate);
    Routine getOkimonoAnchorList(bool isUpdate);
    Routine getOkimonoSpriteList();
    void createInstantiateOkimono(std::size_t index);
    /// The entries of the saved list, by ornament.
    std::vector<std::string> ownership() const;

    Peer<LoadAndSaveJSON> _loadAndSaveJSON{scene};
    Peer<LoadAndSaveTexture> _loadAndSaveTexture{scene};

    SceneObject OkimonoPrefab{scene, "OkimonoPrefab"};
    SceneObject OkimonoParent{scene, "OkimonoParent"};
    std::vector<SceneObject> OkimonoObjList = scene.list<SceneObject>("OkimonoObjList", 1);
    std::vector<SceneObject> OkimonoPrefabList; ///< made by the last rebuild

    // By ornament.
    std::vector<OkimonoDataRecord> records;
    std::vector<std::string> OkimonoSpriteList;

    RoutineHandle rebuilding;
};

} // namespace morqi
