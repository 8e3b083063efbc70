// The truck's trips. It delivers from left to right, and collects from right to left.

#include "game/visitor/morukisu.h"

namespace morqi {
namespace {

constexpr Vec2 kDelivering{550, 550};
// The negative x scale mirrors the truck to face the other way.
constexpr Vec2 kCollecting{-550, 550};

} // namespace

void morukisu::GoTrackVoid() {
    if (!performance.running())
        perform(GoTrack());
}

Routine morukisu::GoTrack() {
    SwitchingButtons(BUTTON_STATE::CONVERT);
    HospitalityItemObj.hide();
    takeBeerBack();
    co_await enter(Trip::Delivery);

    driveTo(placedItem() == Item::Sushi ? SushiPos : SetPos, 3.4s);
    // Each wait is 0.1 seconds longer than its drive, so the truck has come to rest before the
    // next step.
    co_await scaledTime(3.5s);
    // Started without waiting, so the set appears while the truck stands for its 1.5 seconds.
    start(SetMorqisu_ChangeDisplay());
    co_await scaledTime(1.5s);
    driveTo(EndPos, 4.4s);
    co_await scaledTime(4.5s);
    parkTruck();
    co_await afterSetHospitalityItem();
}

Routine morukisu::collect(SceneObject stop, Routine loading) {
    co_await enter(Trip::Collection);
    driveTo(stop, 4.5s);
    // Loading has to outlast the 4.5 second drive, or the set would vanish before the truck
    // arrives. Both loaders take 5.6 seconds: loadGlasses waits 2.4 + 4 x 0.6 + 0.8.
    co_await loading;
    HospitalityItemObj.hide();
    driveTo(StartPos, 3.4s);
    co_await scaledTime(3.5s);
    parkTruck();
    SwitchingButtons(BUTTON_STATE::SET);
}

Routine morukisu::loadSet() {
    co_await scaledTime(5.6s);
}

Routine morukisu::loadGlasses() {
    co_await scaledTime(2.4s);
    for (const int number : {8, 7, 6, 5}) {
        glass(number).setShown(false);
        co_await scaledTime(0.6s);
    }
    glass(4).setShown(false);
    co_await scaledTime(0.8s);
}

Routine morukisu::enter(Trip trip) {
    const bool collecting = trip == Trip::Collection;
    TrackObj.show();
    trackParameter_LR.setShown(collecting);
    TrackObj.setScale(collecting ? kCollecting : kDelivering);
    // A collection starts where a delivery ends, and leaves by StartPos.
    TrackObj.setPosition((collecting ? EndPos : StartPos).position());
    co_await nextFrame();
}

void morukisu::driveTo(const SceneObject& stop, Seconds duration) {
    TrackObj.moveXTo(stop.position().x, duration).ease(Ease::Linear);
}

void morukisu::parkTruck() {
    // A stopped scene does not end the drive's tween, so it is killed here.
    TrackObj.killTweens();
    TrackObj.hide();
    TrackObj.setScale(kDelivering);
}

} // namespace morqi
