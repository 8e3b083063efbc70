/*
 * Brings on enemies by writing a notice and a kind into the save, then pictures the attack or how
 * it unfolds. Every scene goes through meet, which starts a new game and returns shortly after the
 * enemy is shown.
 */
#include "tour/Tour.h"

namespace morqi {
namespace {

void meet(Tour& tour, int kind, const Save& save) {
    // The notice is set at 2 s, so the wait below is short.
    tour.start(save.at(key::EnemyNotice_at, 2s).with(key::ScheduledEnemyID, kind));
    tour.waitUntil([&] { return tour.shown("EnemyObjList" + std::to_string(kind)); });
    tour.wait(0.2s);
}

Save wearing(int costume) {
    return adult().with(key::isEquipment, 1).with(key::EquipmentID, costume);
}

void attacks(Tour& tour) {
    for (int kind = 0; kind < 4; ++kind) {
        meet(tour, kind, adult());
        tour.shot("attack" + std::to_string(kind));
    }
}

void repelAndEncounters(Tour& tour) {
    meet(tour, 0, adult());
    for (int i = 0; i < 10; ++i) {
        tour.wait(0.5s);
        tour.tap("EnemyObjList0");
    }
    // Starts straight after the tenth tap, so the first frame shows its immediate effect.
    tour.strip("repel", 12, 0.65s);

    meet(tour, 1, wearing(6));
    tour.strip("spine", 18, 0.5s);
    meet(tour, 2, wearing(10));
    tour.strip("rose", 18, 0.5s);
    meet(tour, 3, wearing(9));
    tour.strip("avoiding", 6, 0.7s);
    meet(tour, 0, adult().with(key::isJara, 1));
    tour.strip("jingle", 6, 0.7s);

    for (const int size : {1, 8, 15}) {
        // Only the size differs between the three pictures.
        meet(tour, 0,
             wearing(6).growth(3100).with(key::isMaximumMorQiSize, 1).with(key::MaximumMorQiSize, size));
        tour.shot("size" + std::to_string(size));
    }
}

const Journey enemies{"enemies", attacks};
const Journey encounters{"encounters", repelAndEncounters, Journey::Shows::Scenes};

} // namespace
} // namespace morqi
