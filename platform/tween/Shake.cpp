// Shake-scale: the scale visits a row of offsets round its start, each about opposite the last, and comes
// back to the start.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"

namespace tween {
namespace {

using engine::Vec3;

Vec3 RandomDirection(engine::RandomSource& random) {
    // Even over the sphere: an even height and an even angle round the axis.
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, 2 * engine::kPi);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// The direction after `dir`: straight back, turned by up to `randomness` degrees about a random axis
// square to it.
Vec3 NextDirection(engine::RandomSource& random, Vec3 dir, float randomness) {
    Vec3 axis = engine::Cross(dir, RandomDirection(random));
    if (engine::Length(axis) < 1e-3f) axis = engine::Cross(dir, std::fabs(dir.x) < 0.9f ? Vec3::right() : Vec3::up());
    const float turn = random.Range(-randomness, randomness);
    return engine::Normalize(engine::Quat::AngleAxis(turn, axis) * -dir);
}

std::vector<Vec3> ShakeOffsets(engine::RandomSource& random, int count, Vec3 strength, float randomness, bool fadeOut) {
    std::vector<Vec3> out(static_cast<size_t>(count));
    Vec3 dir = RandomDirection(random);
    for (int i = 0; i + 1 < count; ++i) {
        const float size = fadeOut ? float(count - 1 - i) / float(count - 1) : 1.0f;
        out[size_t(i)] = engine::Scale(dir, strength) * size;
        dir = NextDirection(random, dir, randomness);
    }
    out.back() = Vec3::zero();  // the last stop is the start scale itself
    return out;
}

class ShakeTrack final : public Track {
public:
    ShakeTrack(engine::Transform& t, std::vector<Vec3> offsets) : t_(t), offsets_(std::move(offsets)) {}
    void Capture() override { origin_ = t_.localScale(); }
    void Apply(float t) override {
        // Eases that overshoot would run off the row of offsets.
        if (!(t > 0) || t >= 1) return t_.setLocalScale(origin_);
        const float along = t * float(offsets_.size());
        const size_t leg = std::min(size_t(along), offsets_.size() - 1);
        const Vec3 from = leg == 0 ? Vec3::zero() : offsets_[leg - 1];
        t_.setLocalScale(origin_ + engine::Lerp(from, offsets_[leg], along - float(leg)));
    }

private:
    engine::Transform& t_;
    std::vector<Vec3> offsets_;
    Vec3 origin_;
};

}  // namespace

Tween ShakeScale(engine::Transform& target, float duration, Vec3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    engine::GameObject& owner = target.gameObject();
    const float shakes = float(vibrato) * (duration > 0 ? duration : 0);
    const int count = shakes >= 2 ? int(std::min(shakes, 1e6f)) : 2;
    auto offsets =
        ShakeOffsets(owner.engine().random(), count, strength, std::clamp(randomness, 0.0f, 180.0f), fadeOut);
    return TweenManager::Of(owner.engine())
        .Add(owner, duration, std::make_unique<ShakeTrack>(target, std::move(offsets)))
        .SetEase(Ease::Linear);
}

Tween ShakeScale(engine::Transform& target, float duration, float strength, int vibrato, float randomness,
                 bool fadeOut) {
    return ShakeScale(target, duration, Vec3(strength, strength, strength), vibrato, randomness, fadeOut);
}

}  // namespace tween
