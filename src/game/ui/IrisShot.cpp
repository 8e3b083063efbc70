/*
 * Plays the wipe as overlapping calls to scaleTo(), whose delays line the steps up one after
 * another. Closing ends in reopen(), which waits 2 s and then runs IrisIn().
 */
#include "game/ui/IrisShot.h"

namespace morqi {
namespace {

constexpr Vec2 IRIS_IN_SCALE{15, 15};
// The iris bounces between these two on its way.
constexpr Vec2 IRIS_MID_SCALE1{0.8f, 0.8f};
constexpr Vec2 IRIS_MID_SCALE2{1.2f, 1.2f};

} // namespace

void IrisShot::IrisIn() {
    unmaskObj.show();
    unmask.scaleTo(IRIS_MID_SCALE2, 0.4s).ease(Ease::InCubic);
    unmask.scaleTo(IRIS_MID_SCALE1, 0.2s).delay(0.4s).ease(Ease::OutCubic);
    unmask.scaleTo(IRIS_IN_SCALE, 0.2s).delay(0.6s).ease(Ease::InCubic).onComplete([this] {
        unmaskObj.hide();
    });
}

void IrisShot::IrisOut() {
    unmaskObj.show();
    unmask.scaleTo(IRIS_MID_SCALE1, 0.4s).ease(Ease::InCubic);
    unmask.scaleTo(IRIS_MID_SCALE2, 0.3s).delay(0.4s).ease(Ease::OutCubic);
    // The step before ends at 0.7 s, so the hole rests for 0.1 s and is shut at 1.2 s.
    unmask.scaleTo({}, 0.4s).delay(0.8s).ease(Ease::InCubic).onComplete([this] { start(reopen()); });
}

Routine IrisShot::reopen() {
    co_await scaledTime(2s);
    IrisIn();
}

} // namespace morqi
