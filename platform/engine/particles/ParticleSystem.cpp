/*
 * Spawns, moves and retires particles. A ParticleWorld per engine holds the list that Awake joins
 * and OnDestroy leaves, and its late-frame hook calls Simulate on the active systems. Play and
 * Stop only switch emission and reset the cycle; Simulate does the work, first ageing what lives,
 * then emitting bursts and the steady rate through Emit and emitOne, and last letting finishIfDone
 * apply the stop action.
 */
#include "platform/engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

// The particle systems of one engine, simulated from the late-frame hook.
class ParticleWorld {
public:
    // The hook keeps `this`, so the world must stay at its address for as long as the hook can
    // run.
    explicit ParticleWorld(Engine& engine) : engine_(engine) {
        engine.AddFrameHook(FramePhase::LateFrame, [this](float dt) {
            for (size_t i = 0; i < systems.size(); ++i)
                if (systems[i]->isActiveAndEnabled()) systems[i]->Simulate(dt);
        });
    }
    // A seed for the next system: the engine's seed and the system's place in the order of creation.
    uint64_t NextSeed() { return engine_.random().seed() ^ (0x9e3779b97f4a7c15ull * ++made_); }

    std::vector<ParticleSystem*> systems;

private:
    Engine& engine_;
    uint64_t made_ = 0;
};

// A constant range takes nothing from the random stream, so giving it a spread shifts the draws
// that follow.
float Draw(RandomSource& r, FloatRange range) {
    return range.min == range.max ? range.min : r.Range(range.min, range.max);
}

}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::All(Engine& engine) {
    return engine.extension<ParticleWorld>().systems;
}

void ParticleSystem::Awake() {
    auto& world = engine().extension<ParticleWorld>();
    world.systems.push_back(this);
    random_.Seed(world.NextSeed());
}

void ParticleSystem::Start() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDestroy() { std::erase(engine().extension<ParticleWorld>().systems, this); }

// Restarting a stopped system keeps the particles still alive. Children get `false` because this
// call already visits them all.
void ParticleSystem::Play(bool withChildren) {
    if (!emitting_) {
        time_ = 0;
        rateCarry_ = 0;
        burstDone_.assign(bursts.size(), false);
        emitting_ = playing_ = true;
    }
    if (withChildren)
        for (ParticleSystem* c : gameObject().GetComponentsInChildren<ParticleSystem>())
            if (c != this) c->Play(false);
}

// `playing_` stays set, even with `clear`; the next Simulate notices the end and runs the stop
// action.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
    if (withChildren)
        for (ParticleSystem* c : gameObject().GetComponentsInChildren<ParticleSystem>())
            if (c != this) c->Stop(false, clear);
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    if (withChildren)
        for (ParticleSystem* c : gameObject().GetComponentsInChildren<ParticleSystem>())
            if (c != this) c->Clear(false);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || !particles_.empty()) return true;
    if (withChildren)
        for (ParticleSystem* c : gameObject().GetComponentsInChildren<ParticleSystem>())
            if (c != this && c->IsAlive(false)) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    Vec3 s = transform().lossyScale();
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    // Unit scale here, because the single `scale` is applied by hand in emitOne; a non-uniform
    // scale thus never distorts the shape.
    Mat4 placement = Mat4::TRS(transform().position(), transform().rotation(), Vec3::one());
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) emitOne(placement, scale);
}

void ParticleSystem::emitOne(const Mat4& placement, float scale) {
    Vec3 dir, offset;
    if (shape == ParticleShape::Cone) {
        float theta = random_.Range(0.0f, std::clamp(shapeAngle, 0.0f, 90.0f)) * kDeg2Rad;
        float phi = random_.Range(0.0f, 2 * kPi);
        dir = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
        // The square root spreads points evenly over the disc: a draw of 0.25 lands at half the
        // radius, which encloses a quarter of the area.
        float r = shapeRadius * std::sqrt(random_.value()), a = random_.Range(0.0f, 2 * kPi);
        offset = {r * std::cos(a), r * std::sin(a), 0};
    } else {
        float z = random_.Range(-1.0f, 1.0f), phi = random_.Range(0.0f, 2 * kPi), ring = std::sqrt(1 - z * z);
        dir = {ring * std::cos(phi), ring * std::sin(phi), z};
        // The cube root does the same for the ball's volume: a draw of 0.125 gives half the
        // radius.
        offset = dir * (shapeRadius * std::cbrt(random_.value()));
    }
    Particle p;
    p.position = placement.MultiplyPoint3x4(offset * scale);
    p.velocity = placement.MultiplyVector(dir) * (Draw(random_, startSpeed) * scale);
    p.lifetime = std::max(1e-3f, Draw(random_, startLifetime));
    p.size = Draw(random_, startSize) * scale;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    Vec3 fall{0, -kGravity * gravityModifier * dt, 0};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += fall;
        p.position += p.velocity * dt;
    }
    // Done before emission, so the dead free their places under maxParticles and new particles
    // start at age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        time_ += dt;
        // `bursts` may be edited during a cycle; entries added at the end count as not yet fired.
        burstDone_.resize(bursts.size(), false);
        for (size_t i = 0; i < bursts.size(); ++i)
            if (!burstDone_[i] && bursts[i].time <= time_ && bursts[i].time <= duration) {
                burstDone_[i] = true;
                Emit(bursts[i].count);
            }
        // Carries the fraction of a particle over: at rate 10 and dt 0.25 the sum is 2.5, so 2
        // appear and 0.5 stays, and the next frame makes 3.
        rateCarry_ += std::max(0.0f, rateOverTime) * dt;
        int n = int(rateCarry_);
        rateCarry_ -= float(n);
        if (n > 0) Emit(n);
        if (time_ >= duration) {
            if (looping) {
                // Keeps the overshoot: with a duration of 5, a time of 5.25 becomes 0.25. The
                // lower bound avoids a remainder by zero.
                time_ = std::fmod(time_, std::max(duration, 1e-3f));
                burstDone_.assign(bursts.size(), false);
            } else {
                emitting_ = false;
            }
        }
    }
    finishIfDone();
}

void ParticleSystem::finishIfDone() {
    if (!playing_ || emitting_ || !particles_.empty()) return;
    // Cleared first, so the action runs once for each Play. Simulate calls this last because the
    // action may disable or destroy the object.
    playing_ = false;
    switch (stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            engine().Destroy(&gameObject());
            break;
    }
}

}  // namespace engine
