#include "game/event/Ghost.h"

namespace morqi {
namespace {

/// The fade out begins this long before the edge. A crossing that is no longer has no fades.
constexpr Seconds kFadeLead = 2s;

/// The first crossing is shorter when it heads for the nearer edge.
Seconds firstCrossingTime(int startTenth, bool isLeft, Seconds usual) {
    constexpr std::array<Seconds, 5> kByTenthsToGo{0.1s, 2s, 4s, 6s, 7s};
    const int tenthsToGo = isLeft ? startTenth : 10 - startTenth;
    return tenthsToGo < std::ssize(kByTenthsToGo) ? kByTenthsToGo.at(tenthsToGo) : usual;
}

} // namespace

Ghost::Ghost(Scene& scene, const Services& services, SceneObject object, Edges edges, int startTenth)
    : GameComponent(scene, services), ghostObj(std::move(object)), edges(edges), startTenth(startTenth) {
    GhostMove();
}

void Ghost::vanish() {
    stopAllRoutines();
    ghostObj.destroy();
}

Routine Ghost::dropGhost() {
    isLeft = secureRandom.GetSecureRandomNumber(0, 2) == 1;
    crossingTime = Seconds(services.random.range(8, 12));
    co_await nextFrame();
    co_await MoveGhost();
}

Routine Ghost::MoveGhost() {
    for (Seconds duration = firstCrossingTime(startTenth, isLeft, crossingTime);; duration = crossingTime) {
        const bool fades = duration > kFadeLead;
        ghostObj.setScaleX(isLeft ? 1 : -1);
        if (fades)
            start(fadeInGhost());
        // Real time runs on while the game is minimised, so the last crossing may not have ended.
        ghostObj.killTweens();
        ghostObj.moveXTo(isLeft ? edges.left : edges.right, duration).ease(Ease::Linear);
        ghostObj.localMoveYTo(drawClimb(), duration).relative().ease(Ease::Linear);

        if (fades) {
            co_await realTime(duration - kFadeLead);
            start(fadeOutGhost());
        }
        co_await realTime(fades ? kFadeLead : duration);
        isLeft = !isLeft;
    }
}

float Ghost::drawClimb() {
    constexpr float kStep = 100;
    constexpr int kFarthest = 2;
    constexpr std::array kSteps{1, 2, -1, -2, 0};
    const int drawn = kSteps.at(secureRandom.GetSecureRandomNumber(0, static_cast<int>(kSteps.size())));
    if (std::abs(positionScore) < kFarthest) {
        positionScore += drawn;
        return static_cast<float>(drawn) * kStep;
    }
    // Once it has strayed that far it goes up and down by turns.
    positionScore = positionScore < 0 ? kFarthest : -kFarthest;
    return static_cast<float>(positionScore) * kStep;
}

void Ghost::GhostMove() const {
    constexpr float kBob = 30;
    obakeImage.localMoveYTo(kBob, 2s).relative().ease(Ease::InOutFlash).loops(Tween::kForever, Loop::Yoyo);
}

Routine Ghost::fade(float direction) {
    constexpr int kFrames = 40;
    for (int frame = 0; frame < kFrames; ++frame) {
        co_await nextFrame();
        obakeImageOpacity += direction / kFrames;
        obakeImage.setOpacity(obakeImageOpacity);
    }
}

} // namespace morqi
