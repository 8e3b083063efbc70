/*
 * Moves a value from its start to a target through a channel's read and write functions. Tweens
 * owns the states and handles hold weak references, so options set on a freed tween are dropped.
 * advance() goes through the states in the order they were started; play() turns the time played
 * into a lap and a progress, and show() eases and writes the value. Killing or completing sets a
 * flag, and the end of advance() removes the flagged states.
 */
#include "engine/Tween.h"

#include <QEasingCurve>

#include <cmath>
#include <optional>

namespace morqi {

struct TweenState {
    Tweens::Channel channel;
    Vec2 target;
    Seconds duration;
    Ease ease = Ease::OutQuad;
    Seconds played{}; ///< negative during the delay
    int loops = 1;
    Loop loop = Loop::Restart;
    bool relative = false;
    std::function<void()> onComplete;
    std::optional<Vec2> from;
    bool paused = false;
    bool over = false;
};

namespace {

float eased(Ease ease, double progress) {
    // In the order of Ease. A single flash is a quadratic ease in and out.
    static const std::array<QEasingCurve, 8> curves{
        QEasingCurve::Linear,  QEasingCurve::OutQuad, QEasingCurve::InCubic, QEasingCurve::OutCubic,
        QEasingCurve::InQuint, QEasingCurve::InBack,  QEasingCurve::OutCirc, QEasingCurve::InOutQuad};
    return static_cast<float>(curves.at(static_cast<std::size_t>(ease)).valueForProgress(progress));
}

void show(const TweenState& tween, double progress) {
    // For an absolute target the step is the distance from the start: from 10 to 30 it is 20, so
    // an eased progress of 0.5 gives 20.
    const Vec2 step = tween.relative ? tween.target : tween.target - *tween.from;
    // An axis that the channel leaves out is read afresh and written back, so one tween of x and
    // another of y can run on the same subject.
    Vec2 value = *tween.from + step * eased(tween.ease, progress);
    if (tween.channel.axes == Tweens::Axes::X)
        value.y = tween.channel.read().y;
    else if (tween.channel.axes == Tweens::Axes::Y)
        value.x = tween.channel.read().x;
    tween.channel.write(value);
}

void play(TweenState& tween, Seconds elapsed) {
    constexpr double kSlack = 1e-6;
    tween.played += elapsed;
    if (tween.played <= Seconds{})
        return;
    // Read once and kept, so that every lap starts from the same value.
    if (!tween.from)
        tween.from = tween.channel.read();

    // With a duration of 1 s and two yoyo loops, 1.25 s played is lap 1 at 0.25, shown backwards
    // as 0.75. At 2 s the tween is complete: lap 1 at progress 1, shown as 0, which is the
    // starting value. The slack completes a tween whose summed frames fall just short, and keeps a
    // duration of zero from dividing by zero.
    const double laps = tween.played / std::max(tween.duration, Seconds(kSlack));
    const bool complete = tween.loops != Tween::kForever && laps >= tween.loops - kSlack;
    const double lap = complete ? tween.loops - 1 : std::floor(laps);
    const double progress = complete ? 1 : laps - lap;
    const bool backwards = tween.loop == Loop::Yoyo && std::fmod(lap, 2) == 1;
    show(tween, backwards ? 1 - progress : progress);

    tween.over = complete;
    if (complete && tween.onComplete)
        tween.onComplete();
}

} // namespace

template <class Change>
Tween Tween::with(Change change) const {
    if (const auto tween = state.lock())
        change(*tween);
    return *this;
}

Tween Tween::ease(Ease ease) const {
    return with([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::delay(Seconds delay) const {
    // What overshoots the delay counts as play: with a delay of 0.5 s, frames adding up to 0.52 s
    // leave 0.02 s played.
    return with([&](TweenState& tween) { tween.played = -delay; });
}

Tween Tween::loops(int count, Loop loop) const {
    return with([&](TweenState& tween) {
        // A count below one, other than kForever, becomes one.
        tween.loops = count == kForever ? count : std::max(count, 1);
        tween.loop = loop;
    });
}

Tween Tween::relative() const {
    return with([](TweenState& tween) { tween.relative = true; });
}

Tween Tween::onComplete(std::function<void()> callback) const {
    return with([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::playing() const {
    const auto tween = state.lock();
    return tween && !tween->over && !tween->paused;
}

void Tween::pause() const {
    with([](TweenState& tween) { tween.paused = true; });
}

void Tween::kill() const {
    with([](TweenState& tween) { tween.over = true; });
}

Tween Tweens::start(Channel channel, Vec2 target, Seconds duration) {
    return Tween(
        tweens.emplace_back(std::make_shared<TweenState>(TweenState{std::move(channel), target, duration})));
}

void Tweens::killAll(const void* subject) {
    for (const auto& tween : tweens)
        if (tween->channel.subject == subject)
            tween->over = true;
}

// Inside the loop states are flagged but not removed, so the indexes stay valid when a callback
// starts or kills tweens.
void Tweens::advance(Seconds elapsed, const std::function<void()>& onFailure) {
    // A tween that a completion starts begins with the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        try {
            if (!tween.over && !tween.paused)
                play(tween, elapsed);
        } catch (...) {
            tween.over = true;
            onFailure();
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->over; });
}

} // namespace morqi
