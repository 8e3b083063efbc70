/*
 * Peoples the tank with a ghost for each saved death, up to ten. checkGhost acts when ghostObjList
 * is empty, ghostCalculation settles the kind of each ghost, and createInstantiateGhost places it
 * and sets it moving; from there the Ghost runs its own routines. DestroyGhost empties the list,
 * which lets checkGhost call them up again.
 */
#include "game/event/GhostController.h"

#include "game/event/Ghost.h"

#include <algorithm>

namespace morqi {
namespace {

constexpr int kMostGhosts = 10;
constexpr Vec2 kGhostSize{400, 200};
constexpr std::array GhostSpriteList{"ghost/baby", "ghost/adult", "ghost/baby-zombie", "ghost/adult-zombie"};

/// Whether each ghost of fewer than ten is an adult: the rarer kind comes first.
bool isAdultOfFew(int index, int adults, int babies) {
    // 2 adults and 5 babies give adults at 0 and 1 and babies from 2 to 6. A tie puts the adults
    // first.
    const bool adultsAreRarer = adults <= babies;
    return index < std::min(adults, babies) ? adultsAreRarer : !adultsAreRarer;
}

/// The same for ten: babies and adults by turns, until one kind runs out and leaves the rest to the other.
bool isAdultOfTen(int index, int adults, int babies) {
    // 2 babies and 8 adults give baby, adult, baby, adult, and then six adults.
    const int pair = index / 2;
    const bool isAdultsTurn = index % 2 == 1;
    if (babies <= adults)
        return isAdultsTurn || pair >= babies;
    return isAdultsTurn && pair < adults;
}

} // namespace

// The constructor and destructor stand here because the list of unique_ptr needs Ghost complete,
// and the header only declares it.
GhostController::GhostController(Scene& scene, const Services& services) : GameComponent(scene, services) {}

GhostController::~GhostController() = default;

void GhostController::checkGhost() {
    if (ghostObjList.empty())
        ghostCalculation(store.get(key::NumberOfDeaths), store.get(key::NumberOfDeaths_adult),
                         store.get(key::NumberOfDeaths_baby));
}

void GhostController::ghostCalculation(int _NumberOfDeaths, int _NumberOfDeaths_Adult,
                                       int _NumberOfDeaths_Baby) {
    const int adults = _NumberOfDeaths_Adult;
    const int babies = _NumberOfDeaths_Baby;
    const bool isCrowd = _NumberOfDeaths >= kMostGhosts;
    const bool isMixed = adults > 0 && babies > 0;
    // In a crowd the first ghost of each kind is a zombie.
    const int zombies = !isCrowd ? 0 : isMixed ? 2 : 1;
    for (int index = 0; index < std::min(_NumberOfDeaths, kMostGhosts); ++index) {
        const bool isAdult =
            isMixed ? (isCrowd ? isAdultOfTen : isAdultOfFew)(index, adults, babies) : adults > 0;
        // In a mixed crowd isAdultOfTen makes index 0 a baby and index 1 an adult, so two zombies
        // cover both kinds.
        createInstantiateGhost(index, isAdult, index < zombies);
    }
}

void GhostController::createInstantiateGhost(int _InstantiatateNum, bool _isAdult, bool _isZombie) {
    const SceneObject object = GhostPrefab.instantiate(GhostParent);
    object.setName((_isAdult ? "大人おばけ_" : "ベビおばけ_") + std::to_string(_InstantiatateNum));
    // The draw is 0 to 9. The same number places the ghost and tells it how far its first crossing
    // has to go.
    const int tenthsAcross = secureRandom.GetSecureRandomNumber(0, 10);
    const int tenthsUp = secureRandom.GetSecureRandomNumber(0, 10);
    const Vec2 spot = Vec2{static_cast<float>(tenthsAcross), static_cast<float>(tenthsUp)} * 0.1f;
    object.anchor(spot, spot, kGhostSize);
    Image(object.child("obakeImage")).setSprite(GhostSpriteList.at((_isZombie ? 2 : 0) + (_isAdult ? 1 : 0)));

    const Ghost::Edges edges{movePosition_left.position().x, movePosition_right.position().x};
    ghostObjList.push_back(std::make_unique<Ghost>(scene, services, object, edges, tenthsAcross));
    ghostObjList.back()->GhostAwake();
}

void GhostController::DestroyGhost() {
    // The exchange empties the list first and keeps the old ghosts alive until the loop is over.
    for (const std::unique_ptr<Ghost>& ghost : std::exchange(ghostObjList, {}))
        ghost->vanish();
}

} // namespace morqi
