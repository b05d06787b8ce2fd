// Animator controllers: parameters, transitions, and procedural offsets that never pile up.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorControllers.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

void StepFor(Engine& e, float seconds) {
    for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) e.Step(kFrame);
}

Animator* Animated(Engine& e, AnimatorControllerPtr controller, Vec3 at = {}) {
    GameObject* o = e.CreateObject("Model");
    o->transform().setLocalPosition(at);
    return o->AddComponent<Animator>(std::move(controller));
}

TEST(Animator, TapTriggerBouncesTheScaleOnceAndReturnsToRest) {
    Engine e;
    Animator* a = Animated(e, controllers::TapBounce());
    Transform& t = a->transform();
    t.setLocalScale({2, 2, 2});
    StepFor(e, 0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_EQ(t.localScale(), Vec3(2, 2, 2));

    a->SetTrigger("Tap Trigger");
    e.Step(kFrame);
    EXPECT_EQ(a->currentStateName(), "Tap");
    EXPECT_FALSE(a->GetBool("Tap Trigger")) << "the transition uses the trigger up";
    float lowest = 2, highest = 2;
    for (int i = 0; i < 30; ++i) {
        e.Step(kFrame);
        lowest = std::min(lowest, t.localScale().y);
        highest = std::max(highest, t.localScale().y);
    }
    EXPECT_LT(lowest, 1.8f);
    EXPECT_GT(highest, 2.05f);
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_NEAR(t.localScale().x, 2, 1e-5f);
    EXPECT_NEAR(t.localScale().y, 2, 1e-5f);
}

TEST(Animator, ATapDuringTheBounceRestartsIt) {
    Engine e;
    Animator* a = Animated(e, controllers::TapBounce());
    a->SetTrigger("Tap Trigger");
    StepFor(e, 0.15f);
    float before = a->currentNormalizedTime();
    a->SetTrigger("Tap Trigger");
    e.Step(kFrame);
    EXPECT_EQ(a->currentStateName(), "Tap");
    EXPECT_LT(a->currentNormalizedTime(), before);
}

TEST(Animator, OffsetsLayerOverOtherMovementWithoutPilingUp) {
    Engine e;
    Animator* a = Animated(e, controllers::TapBounce(clips::Bob(0.5f, 1.0f)), {0, 3, 0});
    a->applyRootMotion = false;
    Transform& t = a->transform();
    float maxDrift = 0;
    for (int i = 0; i < 600; ++i) {
        if (i == 300) t.setLocalPosition(t.localPosition() + Vec3{0, 10, 0});  // game code moves the egg
        if (i % 37 == 0) a->SetTrigger("Tap Trigger");
        e.Step(kFrame);
        float base = i >= 300 ? 13.0f : 3.0f;
        maxDrift = std::max(maxDrift, std::fabs(t.localPosition().y - base));
    }
    EXPECT_LE(maxDrift, 0.5f + 1e-4f);
    a->setEnabled(false);
    EXPECT_NEAR(t.localPosition().y, 13, 1e-4f) << "switching the animator off takes its offset off";
    EXPECT_NEAR(t.localScale().y, 1, 1e-5f);
}

TEST(Animator, RootMotionCarriesALoopsNetMovement) {
    AnimationClip walk{"walk", 1.0f, true, [](float t, Pose& p) { p.root().Translate({t, 0, 0}); }};
    for (bool rootMotion : {false, true}) {
        Engine e;
        Animator* a = Animated(e, controllers::Creature(walk, clips::Still(), clips::Still()));
        a->applyRootMotion = rootMotion;
        StepFor(e, 3.5f);
        float x = a->transform().localPosition().x;
        if (rootMotion)
            EXPECT_NEAR(x, 3.5f, 0.05f);
        else
            EXPECT_NEAR(x, 0.5f, 0.05f);
    }
}

TEST(Animator, BoolDrivesASlidingPanel) {
    Engine e;
    Animator* a = Animated(e, controllers::SlidePanel({0, -800, 0}, 0.3f), {0, 100, 0});
    Transform& t = a->transform();
    e.Step(kFrame);
    EXPECT_NEAR(t.localPosition().y, -700, 1e-3f);
    a->SetBool("Show", true);
    StepFor(e, 0.5f);
    EXPECT_EQ(a->currentStateName(), "Up");
    EXPECT_NEAR(t.localPosition().y, 100, 1e-3f);
    a->SetBool("Show", false);
    StepFor(e, 0.5f);
    EXPECT_EQ(a->currentStateName(), "Down");
    EXPECT_NEAR(t.localPosition().y, -700, 1e-3f);
    EXPECT_FALSE(a->GetBool("Show"));
}

TEST(Animator, IntegerConditionsPickStatesAndCrossFade) {
    Engine e;
    Animator* a = Animated(e, controllers::Creature(clips::Still(), clips::Bob(1, 1), clips::Hop(1, 1)));
    e.Step(kFrame);
    a->SetInteger("State", 2);
    EXPECT_EQ(a->GetInteger("State"), 2);
    e.Step(kFrame);
    EXPECT_EQ(a->currentStateName(), "State2");
    EXPECT_TRUE(a->IsInTransition());
    StepFor(e, 0.3f);
    EXPECT_FALSE(a->IsInTransition());
    a->SetInteger("State", 1);
    e.Step(kFrame);
    EXPECT_EQ(a->currentStateName(), "State1");
}

TEST(Animator, WingFlapTurnsTheNamedChildrenOnly) {
    Engine e;
    GameObject* dragon = e.CreateObject("Dragon");
    GameObject* body = e.CreateObject("Body", &dragon->transform());
    GameObject* left = e.CreateObject("WingL", &body->transform());
    GameObject* right = e.CreateObject("WingR", &body->transform());
    dragon->AddComponent<Animator>(
        controllers::Creature(clips::WingFlap("WingL", "Body/WingR", 40, 0.5f), clips::Still(), clips::Still()));
    StepFor(e, 0.125f);  // a quarter flap: the wings are fully up
    auto angleZ = [](GameObject* g) {
        Vec3 r = g->transform().localRotation() * Vec3::right();
        return std::atan2(r.y, r.x) * kRad2Deg;
    };
    EXPECT_NEAR(angleZ(left), 40, 2);
    EXPECT_NEAR(angleZ(right), -40, 2);
    EXPECT_EQ(dragon->transform().localRotation(), Quat::identity());
    EXPECT_EQ(body->transform().localRotation(), Quat::identity());
}

TEST(Animator, UnknownParametersAreLoggedAndReadAsZero) {
    Engine e;
    Animator* a = Animated(e, controllers::TapBounce());
    a->SetBool("Show", true);
    EXPECT_TRUE(e.log().Contains("Parameter 'Show' does not exist."));
    EXPECT_FALSE(a->GetBool("Show"));
    EXPECT_EQ(a->GetInteger("State"), 0);
    EXPECT_TRUE(a->HasParameter("Tap Trigger"));
    Animator* bare = Animated(e, nullptr);
    bare->SetTrigger("Tap Trigger");
    e.Step(kFrame);
    EXPECT_TRUE(e.log().Contains("Animator is not playing an AnimatorController"));
}

}  // namespace
