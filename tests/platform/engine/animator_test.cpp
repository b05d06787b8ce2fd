// The generic animator: parameters, transitions, and procedural offsets that never pile up. The controllers
// here are the test's own; the game's are tested with the scene set-up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/animation/ProceduralClips.h"

using namespace engine;

namespace {

// One step at sixty frames a second. Durations below become whole numbers of these steps, so a
// clip is read at most about half a frame from the time a test names.
constexpr float kFrame = 1.0f / 60;

// Rounds the count instead of truncating it, because the float quotient can fall just short of a
// whole number: 3.5 seconds must be 210 steps, not 209.
void StepFor(Engine& e, float seconds) {
    for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) e.Step(kFrame);
}

// Places the object before the animator joins it, so the position in `at` is the base that the
// clip's offsets are laid over. A null controller may be passed: the last test relies on it.
Animator* Animated(Engine& e, AnimatorControllerPtr controller, Vec3 at = {}) {
    GameObject* o = e.CreateObject("Model");
    o->transform().setLocalPosition(at);
    return o->AddComponent<Animator>(std::move(controller));
}

// One looping state.
AnimatorControllerPtr Playing(AnimationClip clip) {
    auto c = std::make_shared<AnimatorController>();
    // The clip came by value, so forcing the loop on here leaves the caller's clip as it was.
    clip.loop = true;
    c->defaultState = c->AddState("Play", std::move(clip));
    return c;
}

// `idle`, and `once` played from any state on the trigger "Go", then back to `idle`.
AnimatorControllerPtr Triggered(AnimationClip idle, AnimationClip once) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Go");
    int idleState = c->AddState("Idle", std::move(idle));
    int onceState = c->AddState("Once", std::move(once));
    c->defaultState = idleState;
    c->AddAnyStateTransition(onceState).When(ConditionMode::If, "Go");
    // No condition is attached: the way back to idle is taken when the clip has played through
    // once.
    c->AddTransition(onceState, idleState).ExitTime(1);
    return c;
}

TEST(Animator, OffsetsLayerOverOtherMovementWithoutPilingUp) {
    Engine e;
    Animator* a = Animated(e, Triggered(clips::Bob(0.5f, 1.0f), clips::SquashAndStretch()), {0, 3, 0});
    a->applyRootMotion = false;
    Transform& t = a->transform();
    float maxDrift = 0;
    for (int i = 0; i < 600; ++i) {
        // The position read here already holds the current bob offset, and game code adds 10 to
        // the sum. The animator must still tell its own part from the game's, giving a base of 3 +
        // 10 = 13 afterwards.
        if (i == 300) t.setLocalPosition(t.localPosition() + Vec3{0, 10, 0});  // game code moves the egg
        // 37 shares no factor with 60, so the seventeen triggers fall at different points of a
        // one-second cycle and interrupt the bob at varied heights.
        if (i % 37 == 0) a->SetTrigger("Go");
        e.Step(kFrame);
        float base = i >= 300 ? 13.0f : 3.0f;
        maxDrift = std::max(maxDrift, std::fabs(t.localPosition().y - base));
    }
    // The bob's amplitude of 0.5 is the whole allowance. An offset added without first taking off
    // the previous one would build up over the 600 steps and break it.
    EXPECT_LE(maxDrift, 0.5f + 1e-4f);
    // No step follows before the checks, so the offset and the squash have to be undone by the
    // disabling itself.
    a->setEnabled(false);
    EXPECT_NEAR(t.localPosition().y, 13, 1e-4f) << "switching the animator off takes its offset off";
    EXPECT_NEAR(t.localScale().y, 1, 1e-5f);
}

TEST(Animator, RootMotionCarriesALoopsNetMovement) {
    // Moves one unit along x per one-second loop. After 3.5 seconds root motion has added up the
    // finished loops, giving 3.5, while a plain offset starts over with each loop and stands at
    // 0.5.
    AnimationClip walk{"walk", 1.0f, true, [](float t, Pose& p) { p.root().Translate({t, 0, 0}); }};
    for (bool rootMotion : {false, true}) {
        Engine e;
        Animator* a = Animated(e, Playing(walk));
        a->applyRootMotion = rootMotion;
        StepFor(e, 3.5f);
        float x = a->transform().localPosition().x;
        if (rootMotion)
            EXPECT_NEAR(x, 3.5f, 0.05f);
        else
            EXPECT_NEAR(x, 0.5f, 0.05f);
    }
}

TEST(Animator, WingFlapTurnsTheNamedChildrenOnly) {
    Engine e;
    GameObject* dragon = e.CreateObject("Dragon");
    GameObject* body = e.CreateObject("Body", &dragon->transform());
    GameObject* left = e.CreateObject("WingL", &body->transform());
    GameObject* right = e.CreateObject("WingR", &body->transform());
    // One wing is given by its bare name and the other by its path from the animated object, so
    // both ways of finding a child are covered.
    dragon->AddComponent<Animator>(Playing(clips::WingFlap("WingL", "Body/WingR", 40, 0.5f)));
    // 0.125 seconds is seven and a half steps, so the pose is read about half a frame from the
    // peak; the tolerance of 2 degrees takes that up.
    StepFor(e, 0.125f);  // a quarter flap: the wings are fully up
    auto angleZ = [](GameObject* g) {
        Vec3 r = g->transform().localRotation() * Vec3::right();
        return std::atan2(r.y, r.x) * kRad2Deg;
    };
    EXPECT_NEAR(angleZ(left), 40, 2);
    EXPECT_NEAR(angleZ(right), -40, 2);
    // Compared exactly, not nearly: objects the clip does not name must not be written to.
    EXPECT_EQ(dragon->transform().localRotation(), Quat::identity());
    EXPECT_EQ(body->transform().localRotation(), Quat::identity());
}

TEST(Animator, AnIntegerConditionPicksItsStateThroughACrossFade) {
    auto c = std::make_shared<AnimatorController>();
    c->AddInt("Mood");
    int calm = c->AddState("Calm", clips::Still());
    int lively = c->AddState("Lively", clips::Bob(1, 1));
    c->defaultState = calm;
    c->AddAnyStateTransition(lively).When(ConditionMode::Equals, "Mood", 1).Fade(0.2f).NoSelf();
    // Mood starts at 0, so this condition holds from the first step while Calm is already playing;
    // NoSelf keeps it from leading Calm into itself.
    c->AddAnyStateTransition(calm).When(ConditionMode::Equals, "Mood", 0).Fade(0.2f).NoSelf();
    Engine e;
    Animator* a = Animated(e, c);
    e.Step(kFrame);
    EXPECT_EQ(a->currentStateName(), "Calm");
    a->SetInteger("Mood", 1);
    e.Step(kFrame);
    EXPECT_EQ(a->currentStateName(), "Lively");
    EXPECT_TRUE(a->IsInTransition());
    // Eighteen steps outlast the fade of 0.2 seconds, which takes twelve. The state's name had
    // already changed on the fade's first frame.
    StepFor(e, 0.3f);
    EXPECT_FALSE(a->IsInTransition());
    // NoSelf: the condition, which still holds, does not restart the state it leads to.
    const float before = a->currentNormalizedTime();
    e.Step(kFrame);
    EXPECT_EQ(a->currentStateName(), "Lively");
    EXPECT_GT(a->currentNormalizedTime(), before);
}

TEST(Animator, UnknownParametersAreLoggedAndReadAsZero) {
    Engine e;
    Animator* a = Animated(e, Triggered(clips::Still(), clips::Hop()));
    a->SetBool("Show", true);
    EXPECT_TRUE(e.log().Contains("Parameter 'Show' does not exist."));
    EXPECT_FALSE(a->GetBool("Show"));
    EXPECT_EQ(a->GetInteger("State"), 0);
    EXPECT_TRUE(a->HasParameter("Go"));
    // The message is looked for after both the trigger and a step, so the test does not settle
    // which of the two logs it.
    Animator* bare = Animated(e, nullptr);
    bare->SetTrigger("Go");
    e.Step(kFrame);
    EXPECT_TRUE(e.log().Contains("Animator is not playing an AnimatorController"));
}

}  // namespace
