// The game's controllers: the egg bounces once a tap and again on the next, the dragon's mood picks its state
// with a cross-fade, and a panel slides on its bool.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "scenes/animation/AnimatorControllers.h"

using namespace engine;
namespace controllers = scenes::controllers;

namespace {

constexpr float kFrame = 1.0f / 60;

// Rounds to the nearest whole number of frames. Truncating could lose one when the division comes
// out just under a whole number; 0.1 s should be 6 frames, not 5.
void StepFor(Engine& e, float seconds) {
    for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) e.Step(kFrame);
}

// The position is set before the Animator is added, so it is already the resting place when the
// controller first acts. The object belongs to the engine, so the returned pointer is good only
// while the engine lives.
Animator* Animated(Engine& e, AnimatorControllerPtr controller, Vec3 at = {}) {
    GameObject* o = e.CreateObject("Model");
    o->transform().setLocalPosition(at);
    return o->AddComponent<Animator>(std::move(controller));
}

TEST(GameControllers, TapTriggerBouncesTheScaleOnceAndReturnsToRest) {
    Engine e;
    Animator* a = Animated(e, controllers::TapBounce());
    Transform& t = a->transform();
    // A resting scale of 2 shows that the bounce works relative to the object's own scale; a clip
    // that wrote absolute values around 1 would not come back to 2.
    t.setLocalScale({2, 2, 2});
    StepFor(e, 0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_EQ(t.localScale(), Vec3(2, 2, 2));

    a->SetTrigger("Tap Trigger");
    e.Step(kFrame);
    EXPECT_EQ(a->currentStateName(), "Tap");
    // Triggers can be read through GetBool. If it stayed set, the same tap would start the bounce
    // again.
    EXPECT_FALSE(a->GetBool("Tap Trigger")) << "the transition uses the trigger up";
    float lowest = 2, highest = 2;
    // Half a second is enough for the whole bounce, so the state must be back at Idle when the
    // loop ends.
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

TEST(GameControllers, ATapDuringTheBounceRestartsIt) {
    Engine e;
    Animator* a = Animated(e, controllers::TapBounce());
    a->SetTrigger("Tap Trigger");
    StepFor(e, 0.15f);
    // Nine frames into the bounce this is well above zero. A restart puts the time back near the
    // beginning, so the next reading is lower, where an ignored tap would make it higher.
    float before = a->currentNormalizedTime();
    a->SetTrigger("Tap Trigger");
    e.Step(kFrame);
    EXPECT_EQ(a->currentStateName(), "Tap");
    EXPECT_LT(a->currentNormalizedTime(), before);
}

TEST(GameControllers, BoolDrivesASlidingPanel) {
    Engine e;
    // The offset is added to where the panel stands: 100 - 800 = -700 when hidden and 100 when
    // shown. Each half second of stepping is longer than the 0.3 s slide, so the panel has settled
    // before it is checked.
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

TEST(GameControllers, IntegerConditionsPickStatesAndCrossFade) {
    Engine e;
    Animator* a = Animated(e, controllers::Creature(clips::Still(), clips::Bob(1, 1), clips::Hop(1, 1)));
    e.Step(kFrame);
    a->SetInteger("State", 2);
    EXPECT_EQ(a->GetInteger("State"), 2);
    e.Step(kFrame);
    // The new state's name is reported as soon as the transition begins, while the cross-fade is
    // still running.
    EXPECT_EQ(a->currentStateName(), "State2");
    EXPECT_TRUE(a->IsInTransition());
    StepFor(e, 0.3f);
    EXPECT_FALSE(a->IsInTransition());
    // Goes from one non-resting state directly to another, without passing through 0 first.
    a->SetInteger("State", 1);
    e.Step(kFrame);
    EXPECT_EQ(a->currentStateName(), "State1");
}

}  // namespace
