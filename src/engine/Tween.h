#pragma once
// Moves and scalings that play out over scaled time.

#include "engine/Vec2.h"
#include "platform/Clock.h"

#include <functional>
#include <memory>
#include <vector>

namespace morqi {

enum class Ease { Linear, OutQuad, InCubic, OutCubic, InQuint, InBack, OutCirc, InOutFlash };
enum class Loop { Restart, Yoyo };

struct TweenState;

/// A running tween. Its options are set in a chain, right where it is made:
/// `egg.localMoveTo({0, 20}, 1s).loops(8, Loop::Yoyo)`. An empty handle, or that of a tween that has
/// ended, is harmless.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// Without this a tween eases out quadratically.
    Tween ease(Ease ease) const;
    /// The tween takes its starting value when the delay is over.
    Tween delay(Seconds delay) const;
    /// Each way of a yoyo counts as one loop.
    Tween loops(int count, Loop loop) const;
    /// The target is a step from the starting value.
    Tween relative() const;
    Tween onComplete(std::function<void()> callback) const;

    bool playing() const;
    void pause() const;
    /// Ends it where it stands, without completing it.
    void kill() const;

private:
    template <class Change>
    Tween with(Change change) const;

    std::weak_ptr<TweenState> state;
};

/// The tweens of a scene. Where two move one thing, the one started later wins.
class Tweens {
public:
    enum class Axes { X, Y, Both };

    /// What a tween changes.
    struct Channel {
        const void* subject;
        std::function<Vec2()> read;
        std::function<void(Vec2)> write;
        Axes axes;
    };

    Tween start(Channel channel, Vec2 target, Seconds duration);
    void killAll(const void* subject);
    /// `onFailure` is called, inside a catch block, for a tween that throws; that tween ends.
    void advance(Seconds elapsed, const std::function<void()>& onFailure);

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

} // namespace morqi
