#pragma once
// The ready-made tweens: scale, local position, a UI element's anchored position, shake-scale, and a generic
// tween of any float, Vec2, Vec3 or Color that a getter and a setter reach. Each is bound to the object
// that holds the value and starts as Tween.h says (next frame, from the value it finds then).
//
//   tween::ScaleTo(t, 1.5f, 1.0f).SetLoops(-1, tween::LoopType::Yoyo);           // pulse for ever
//   tween::ShakeScale(t, 1.0f, 1.0f, 10, 90.0f, true);                             // a one-second shake
//   tween::AnchorPosTo(rect, {0, 0}, 0.4f).SetEase(tween::Ease::OutBack);          // slide a panel in
//   tween::To<float>(obj, [&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f).SetLink(*this);
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace engine {
class RectTransform;
}

namespace tween {

// The local scale to `end` (a uniform scale when given one number).
Tween ScaleTo(engine::Transform& target, engine::Vec3 end, float duration);
Tween ScaleTo(engine::Transform& target, float end, float duration);
// The local position to `end`.
Tween MoveTo(engine::Transform& target, engine::Vec3 end, float duration);
// The anchored position of a UI element to `end`; ends also when the RectTransform is removed.
Tween AnchorPosTo(engine::RectTransform& target, engine::Vec2 end, float duration);

// Shakes the local scale round the scale it has when the shake starts, and ends exactly on it.
//   strength    the largest change of scale (per axis when a vector)
//   vibrato     shakes a second (at least two in all)
//   randomness  0..180 degrees: how far each shake's direction may turn from straight back; 0 shakes to and
//               fro along one line, 180 anywhere
//   fadeOut     the shakes shrink evenly to nothing; otherwise they keep their strength to the end
// The directions come from the engine's seeded random source, drawn when the shake is made, so the same
// seed repeats the same shake. A shake's ease is Linear (the shakes evenly spaced) unless set.
Tween ShakeScale(engine::Transform& target, float duration, engine::Vec3 strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
Tween ShakeScale(engine::Transform& target, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

// Kills the tweens bound to `owner`; returns how many were running.
int KillTweensOf(engine::GameObject& owner, bool complete = false);

namespace detail {

// Exact at both ends, so a tween lands on its end value and a yoyo back on its start value.
template <class T>
T Mix(const T& a, const T& b, float t) {
    if (t == 0) return a;
    if (t == 1) return b;
    return a + (b - a) * t;
}
inline engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    if (t == 0) return a;
    if (t == 1) return b;
    return engine::Lerp(a, b, t);
}

template <class T>
class ValueTrack final : public Track {
public:
    ValueTrack(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void Capture() override { from_ = get_(); }
    void Apply(float t) override { set_(Mix(from_, end_, t)); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T from_{}, end_;
};

}  // namespace detail

// Any value the getter and setter reach, bound to `owner`: link the component the functions hold with
// SetLink when it may go before its object.
template <class T>
Tween To(engine::GameObject& owner, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return TweenManager::Of(owner.engine())
        .Add(owner, duration, std::make_unique<detail::ValueTrack<T>>(std::move(get), std::move(set), end));
}

}  // namespace tween
