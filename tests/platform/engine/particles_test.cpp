// Particle bursts: emission, lifetimes, stop actions and repeatable randomness.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

// Runs particle systems in a throwaway engine, one 60th of a second at a time, and checks what
// they hold after a known number of frames. Most cases build a silent one-burst system, adjust its
// public fields, call Play and then step, because particles only appear once a frame has run.
// Timing checks sit a few frames to either side of a lifetime or duration, so a changed default or
// an extra frame may move a case over its edge. The last case compares whole runs by seed.
constexpr float kFrame = 1.0f / 60;

// With no rate and no looping, the burst at time 0 is the only source of particles, so tests can
// count them exactly. The engine owns the object; the pointer returned is good only while that
// object lives.
ParticleSystem* Burst(Engine& e, int count, float lifetime, const char* name = "Explosion",
                      Transform* parent = nullptr) {
    GameObject* o = e.CreateObject(name, parent);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.5f;
    ps->rateOverTime = 0;
    ps->bursts = {{0, count}};
    ps->startLifetime = lifetime;
    return ps;
}

void StepFor(Engine& e, float seconds) {
    // Rounds to the nearest frame: 0.9 s gives 54 steps. Truncating could lose a frame when the
    // float division lands just under a whole number.
    for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) e.Step(kFrame);
}

TEST(Particles, BurstLivesItsLifetimeThenTheSystemIsNoLongerAlive) {
    Engine e;
    ParticleSystem* ps = Burst(e, 20, 1.0f);
    EXPECT_FALSE(ps->IsAlive());
    ps->startColor = {1, 0.5f, 0, 1};
    ps->Play();
    EXPECT_TRUE(ps->IsAlive());
    e.Step(kFrame);
    EXPECT_EQ(ps->particleCount(), 20);
    EXPECT_EQ(ps->particles().front().color, Color(1, 0.5f, 0, 1));
    // 55 frames in all, about 0.92 s: past the 0.5 s duration but short of the 1 s lifetime, so
    // the living particles alone keep the system alive.
    StepFor(e, 0.9f);
    EXPECT_EQ(ps->particleCount(), 20);
    EXPECT_TRUE(ps->IsAlive());
    StepFor(e, 0.2f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();  // a finished burst plays again
    e.Step(kFrame);
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST(Particles, StopActionDestroysTheObjectOnceTheLastParticleDies) {
    Engine e;
    ParticleSystem* ps = Burst(e, 5, 0.2f);
    ps->stopAction = ParticleStopAction::Destroy;
    // The Ref turns false when the object goes, which a raw pointer could not show. After the
    // second wait ps must not be touched.
    Ref<GameObject> obj = &ps->gameObject();
    ps->Play();
    StepFor(e, 0.1f);
    EXPECT_TRUE(obj);
    // 42 frames make 0.7 s, beyond both the 0.2 s lifetime and the 0.5 s duration.
    StepFor(e, 0.6f);
    EXPECT_FALSE(obj);
}

TEST(Particles, LoopingSystemKeepsEmittingUntilStopped) {
    Engine e;
    GameObject* o = e.CreateObject("Smoke");
    auto* ps = o->AddComponent<ParticleSystem>();  // plays on awake, loops, 10 a second
    ps->startLifetime = 0.5f;
    StepFor(e, 3.0f);
    EXPECT_TRUE(ps->isEmitting());
    // Ten a second, each living 0.5 s, settle at about 5; the margin of 1 covers where births and
    // deaths fall between frames.
    EXPECT_NEAR(ps->particleCount(), 5, 1);
    ps->Stop();
    EXPECT_TRUE(ps->IsAlive());
    StepFor(e, 0.6f);
    EXPECT_FALSE(ps->IsAlive());
}

TEST(Particles, PlayAndIsAliveReachChildSystems) {
    Engine e;
    ParticleSystem* parent = Burst(e, 0, 1.0f, "Effect");
    ParticleSystem* child = Burst(e, 3, 1.0f, "Sparks", &parent->transform());
    parent->Play();
    e.Step(kFrame);
    EXPECT_EQ(child->particleCount(), 3);
    // At about 0.62 s the parent's own 0.5 s run is over while the child's particles still have
    // time left, so the two forms of IsAlive differ.
    StepFor(e, 0.6f);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_TRUE(parent->IsAlive());
    EXPECT_FALSE(parent->IsAlive(false));
}

TEST(Particles, GravityModifierPullsParticlesDown) {
    Engine e;
    ParticleSystem* ps = Burst(e, 1, 5.0f);
    ps->startSpeed = 0;
    ps->shapeRadius = 0;
    ps->gravityModifier = 2;
    ps->Play();
    // This step only emits. The 60 that follow each add 19.62 / 60 = 0.327 to the fall speed, more
    // than the tolerance, so one step too many or too few fails.
    e.Step(kFrame);
    StepFor(e, 1.0f);
    const Particle& p = ps->particles().front();
    EXPECT_NEAR(p.velocity.y, -2 * 9.81f * 1.0f, 0.05f);
    EXPECT_LT(p.position.y, -9.0f);
    EXPECT_EQ(p.position.x, 0);
}

TEST(Particles, EmissionShapes) {
    Engine e;
    ParticleSystem* cone = Burst(e, 200, 1.0f, "Cone");
    cone->transform().setRotation(Quat::Euler(0, 90, 0));  // emits along +x
    cone->shapeAngle = 20;
    cone->shapeRadius = 0;
    cone->startSpeed = {2, 4};
    ParticleSystem* sphere = Burst(e, 200, 1.0f, "Sphere");
    sphere->shape = ParticleShape::Sphere;
    sphere->shapeRadius = 1.5f;
    sphere->transform().setPosition({0, 10, 0});
    cone->Play();
    sphere->Play();
    e.Step(kFrame);
    for (const Particle& p : cone->particles()) {
        float speed = Length(p.velocity);
        EXPECT_GE(speed, 2 - 1e-4f);
        EXPECT_LE(speed, 4 + 1e-4f);
        EXPECT_GE(p.velocity.x / speed, std::cos(20 * kDeg2Rad) - 1e-4f);
    }
    float mostUp = 0, mostDown = 0;
    for (const Particle& p : sphere->particles()) {
        // Starting points lie within the radius of 1.5; the rest allows one frame of travel at
        // speed 5, about 0.083, plus rounding.
        EXPECT_LE(Distance(p.position, {0, 10, 0}), 1.5f + 5 * kFrame + 1e-3f);
        mostUp = std::max(mostUp, p.velocity.y);
        mostDown = std::min(mostDown, p.velocity.y);
    }
    EXPECT_GT(mostUp, 3);
    EXPECT_LT(mostDown, -3);
}

// A new engine for each call leaves the seed as the only difference between runs. Positions are
// copied out because the particles end with the engine.
std::vector<Vec3> Positions(uint64_t seed) {
    Engine e;
    e.random().Seed(seed);
    ParticleSystem* ps = Burst(e, 10, 1.0f);
    ps->shape = ParticleShape::Sphere;
    ps->Play();
    StepFor(e, 0.1f);
    std::vector<Vec3> out;
    for (auto& p : ps->particles()) out.push_back(p.position);
    return out;
}

TEST(Particles, SameSeedSameParticlesAndTheGameRandomStreamIsUntouched) {
    EXPECT_EQ(Positions(7), Positions(7));
    EXPECT_NE(Positions(7), Positions(8));

    Engine quiet, busy;
    quiet.random().Seed(3);
    busy.random().Seed(3);
    Burst(busy, 50, 1.0f)->Play();
    StepFor(busy, 0.1f);
    // Emitting 50 particles must not draw from the game's own stream, or adding an effect would
    // change later game rolls for the same seed.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(quiet.random().NextU32(), busy.random().NextU32());
}

}  // namespace
