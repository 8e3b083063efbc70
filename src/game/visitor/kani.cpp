/*
 * Walks one numbered toy crab between marker objects in the scene. Each movement is a tween
 * started beside a routine that waits out its length, so stop() has to end both before another
 * movement begins. Waking runs the drop and then endless crossings; calling the crab to the rice
 * or hiding it breaks these off.
 */
#include "game/visitor/kani.h"

namespace morqi {

kani::kani(Scene& scene, const Services& services, int number) : GameComponent(scene, services) {
    const auto own = [&](const std::string& name) {
        return SceneObject(scene, name + std::to_string(number));
    };
    kaniObj = own("KaniObjList");
    ToyStartPoint = own("ToyStartPoint");
    ToyEndPoint = own("ToyEndPoint");
    MovePosition_left = own("kaniMovePosition_left");
    MovePosition_right = own("kaniMovePosition_right");
    ricePoint = own("kaniRicePoint");
}

void kani::kaniAwake() {
    stop();
    kaniObj.show();
    rndFloat = Seconds{services.random.range(1.5f, 7)};
    start(dropKani());
}

Routine kani::dropKani() {
    kaniObj.setPosition(ToyStartPoint.position());
    // The first crossing takes over long before this lands, so the crab sinks at a slant.
    kaniObj.moveTo(ToyEndPoint.position(), 1s).ease(Ease::Linear);
    co_await realTime(0.13s);
    co_await moveKani();
}

Routine kani::moveKani() {
    // The side flips only after a finished crossing, so a walk that is cut short leaves isLeft as
    // it was.
    for (;; isLeft = !isLeft)
        co_await walkTo(isLeft ? MovePosition_right : MovePosition_left, rndFloat);
}

void kani::goCenter() {
    stop();
    start(goCenterCoroutine());
}

Routine kani::goCenterCoroutine() {
    return walkTo(ricePoint, 4s);
}

void kani::hideKani() {
    stop();
    // The next drop then heads for the right-hand point first, as on a new crab.
    isLeft = false;
    kaniObj.setPosition(ToyStartPoint.position());
    kaniObj.hide();
}

Routine kani::goHomeCoroutine() {
    kaniObj.show();
    rndFloat = Seconds{services.random.range(1.5f, 3)};
    kaniObj.setPosition(ricePoint.position());
    co_await walkTo(ToyStartPoint, rndFloat);
}

Routine kani::walkTo(SceneObject point, Seconds duration) {
    kaniObj.moveTo(point.position(), duration).ease(Ease::Linear);
    co_await realTime(duration);
}

void kani::stop() {
    stopAllRoutines();
    // Stopping the routines alone would leave the last tween running, and it would go on dragging
    // the crab.
    kaniObj.killTweens();
}

} // namespace morqi
