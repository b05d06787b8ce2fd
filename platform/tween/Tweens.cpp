/*
 * Wraps a transform and an end value in a track and hands it to the tween manager of the target's
 * own engine. The manager calls Capture once before the first Apply, so from_ holds no start value
 * until then. Apply blends the two ends with Mix and writes the result through the transform's
 * setter.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/ui/RectTransform.h"

namespace tween {
namespace {

// The transform lives inside its object, which the manager checks before every call.
class ScaleTrack final : public Track {
public:
    ScaleTrack(engine::Transform& t, engine::Vec3 end) : t_(t), end_(end) {}
    // Read late on purpose: a tween with a delay, or chained behind another change, starts from
    // the scale found then.
    void Capture() override { from_ = t_.localScale(); }
    void Apply(float t) override { t_.setLocalScale(detail::Mix(from_, end_, t)); }

private:
    engine::Transform& t_;
    engine::Vec3 from_, end_;
};

class MoveTrack final : public Track {
public:
    MoveTrack(engine::Transform& t, engine::Vec3 end) : t_(t), end_(end) {}
    void Capture() override { from_ = t_.localPosition(); }
    void Apply(float t) override { t_.setLocalPosition(detail::Mix(from_, end_, t)); }

private:
    engine::Transform& t_;
    engine::Vec3 from_, end_;
};

class AnchorTrack final : public Track {
public:
    AnchorTrack(engine::RectTransform& r, engine::Vec2 end) : r_(r), end_(end) {}
    void Capture() override { from_ = r_.anchoredPosition(); }
    // Progress is not clamped: from x 0 to x 10, an ease value of 1.1 writes 11 before settling on
    // 10.
    void Apply(float t) override { r_.setAnchoredPosition(detail::Mix(from_, end_, t)); }

private:
    engine::RectTransform& r_;
    engine::Vec2 from_, end_;
};

Tween Start(engine::GameObject& owner, float duration, std::unique_ptr<Track> track) {
    return TweenManager::Of(owner.engine()).Add(owner, duration, std::move(track));
}

}  // namespace

Tween ScaleTo(engine::Transform& target, engine::Vec3 end, float duration) {
    // The owner is the target's own game object, so the manager's owner check also guards the
    // reference the track keeps.
    return Start(target.gameObject(), duration, std::make_unique<ScaleTrack>(target, end));
}

Tween ScaleTo(engine::Transform& target, float end, float duration) {
    return ScaleTo(target, engine::Vec3(end, end, end), duration);
}

Tween MoveTo(engine::Transform& target, engine::Vec3 end, float duration) {
    return Start(target.gameObject(), duration, std::make_unique<MoveTrack>(target, end));
}

Tween AnchorPosTo(engine::RectTransform& target, engine::Vec2 end, float duration) {
    // The owner's token alone would not cover a RectTransform removed from a living object, which
    // would leave r_ dangling; the link ends the tween then.
    return Start(target.gameObject(), duration, std::make_unique<AnchorTrack>(target, end)).SetLink(target);
}

int KillTweensOf(engine::GameObject& owner, bool complete) {
    return TweenManager::Of(owner.engine()).KillTweensOf(owner, complete);
}

}  // namespace tween
