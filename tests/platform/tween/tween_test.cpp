// Scale and value tweens: when they start, where they end, their completion, Kill and lifetime.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenTestUtil.h"

using namespace engine;
using namespace tween_test;
using tween::Ease;

namespace {

TEST(ScaleTween, ReachesItsTargetExactlyAtItsDurationAndCompletesOnce) {
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    int completions = 0;
    tween::Tween t = tween::ScaleTo(o->transform(), Vec3(2, 3, 0.5f), 1.0f).OnComplete([&] { ++completions; });
    // Stopping one frame short and then taking the sixtieth pins the end to that very frame,
    // neither early nor late.
    StepFrames(e, 59);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_LT(o->transform().localScale().y, 3.0f);
    StepFrames(e, 1);
    EXPECT_EQ(o->transform().localScale(), Vec3(2, 3, 0.5f)) << "exactly on the target, not a rounding step off";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());

    // Writing another value after the end shows whether the finished tween still touches the
    // scale; one that did would pull it back to (2, 3, 0.5).
    o->transform().setLocalScale({7, 7, 7});
    StepFrames(e, 120);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(o->transform().localScale(), Vec3(7, 7, 7)) << "a finished tween lets go of the value";
    EXPECT_EQ(tween::TweenManager::Of(e).activeCount(), 0u);
}

TEST(ScaleTween, DefaultEaseIsOutQuad) {
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    tween::ScaleTo(o->transform(), 2.0f, 1.0f);
    StepFrames(e, 4, 0.125f);
    EXPECT_EQ(o->transform().localScale().x, 1.75f);  // OutQuad(0.5) = 0.75
}

TEST(ScaleTween, ReadsItsStartValueAtItsFirstStepNotWhenMade) {
    // A popup asks for its grow tween before its own start step shrinks it to nothing.
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    // From the 0 it finds at its first step, half the time gives 0.5. Had it taken the 1 that was
    // there when it was made, start and target would be equal and the scale would stay at 1.
    tween::ScaleTo(o->transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    o->transform().setLocalScale(Vec3::zero());
    StepFrames(e, 4, 0.125f);
    EXPECT_EQ(o->transform().localScale().x, 0.5f);
}

// Starts a tween from its Update on a chosen frame, and notes in LateUpdate what the frame left.
struct Starter : Component {
    int64_t startOnFrame = 2;
    // No scale in this test is negative, so -1 would show that LateUpdate never ran.
    float seenInLateUpdate = -1;
    void Update() override {
        // Equality, not >=, so that only one tween is made.
        if (engine().time().frameCount == startOnFrame) tween::ScaleTo(transform(), 2.0f, 1.0f).SetEase(Ease::Linear);
    }
    void LateUpdate() override { seenInLateUpdate = transform().localScale().x; }
};

TEST(ScaleTween, StartsMovingTheFrameAfterItWasMadeAndLateUpdateSeesTheFramesValue) {
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    auto* s = o->AddComponent<Starter>();
    // The tween is made in the Update of frame 2 and first moves on frame 3, by one eighth, to
    // 1.125. LateUpdate of frame 3 sees that value, so tweens are stepped before LateUpdate runs.
    StepFrames(e, 2, 0.125f);
    EXPECT_EQ(o->transform().localScale().x, 1.0f) << "the time of the frame it was made in is not its own";
    StepFrames(e, 1, 0.125f);
    EXPECT_EQ(o->transform().localScale().x, 1.125f);
    EXPECT_EQ(s->seenInLateUpdate, 1.125f);
}

TEST(ScaleTween, ZeroDurationLandsOnTheTargetAtTheFirstStep) {
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    int completions = 0;
    // A duration of zero leaves nothing to divide elapsed time by, so the tween has to go straight
    // to its end and still complete once.
    tween::ScaleTo(o->transform(), 0.0f, 0.0f).OnComplete([&] { ++completions; });
    e.Step(kFrame);
    EXPECT_EQ(o->transform().localScale(), Vec3::zero());
    EXPECT_EQ(completions, 1);
}

TEST(ScaleTween, DelayWaitsThenStartsFromTheValueItFindsThen) {
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    bool done = false;
    tween::ScaleTo(o->transform(), 2.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { done = true; });
    // Three eighths of a second is still inside the half-second delay, so nothing may move yet.
    StepFrames(e, 3, 0.125f);
    EXPECT_EQ(o->transform().localScale().x, 1.0f);
    // Changing the scale during the delay tells the two possible starts apart: halfway from 0 to 2
    // is 1, while halfway from the old 1 would be 1.5.
    o->transform().setLocalScale({0, 0, 0});
    StepFrames(e, 1, 0.125f);  // the delay is over exactly here
    EXPECT_EQ(o->transform().localScale().x, 0.0f);
    StepFrames(e, 4, 0.125f);
    EXPECT_EQ(o->transform().localScale().x, 1.0f);
    EXPECT_FALSE(done);
    StepFrames(e, 4, 0.125f);
    EXPECT_EQ(o->transform().localScale().x, 2.0f);
    EXPECT_TRUE(done);
}

TEST(ScaleTween, FrozenWhileGameTimeStandsStill) {
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    bool done = false;
    tween::ScaleTo(o->transform(), 2.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    StepFrames(e, 2, 0.125f);
    ASSERT_EQ(o->transform().localScale().x, 1.25f);
    // Frames of zero length still step the engine but add no time, so progress must neither
    // advance nor be lost.
    StepFrames(e, 500, 0.0f);
    EXPECT_EQ(o->transform().localScale().x, 1.25f);
    EXPECT_FALSE(done);
    // Two eighths were done before the freeze and five more make seven, which gives 1.875. The
    // next step completes the tween.
    StepFrames(e, 5, 0.125f);
    EXPECT_EQ(o->transform().localScale().x, 1.875f) << "picks up where it stood";
    StepFrames(e, 1, 0.125f);
    EXPECT_TRUE(done);
}

TEST(TweenLifetime, DiesSilentlyWithItsObject) {
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    int completions = 0;
    tween::Tween t = tween::ScaleTo(o->transform(), 2.0f, 0.5f).OnComplete([&] { ++completions; });
    StepFrames(e, 3);
    e.Destroy(o);
    // This is checked before the next step, so the handle must report the end as soon as
    // destruction is requested and not wait for the tween to be removed.
    EXPECT_FALSE(t.IsActive()) << "going counts as gone";
    StepFrames(e, 60);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsComplete());
    t.Kill(true);  // a handle on a dead tween is harmless
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tween::TweenManager::Of(e).activeCount(), 0u);
}

// The value moves by 10 * 0.125 = 1.25 a frame and is 2.5 after two. On frame 3 the object's own
// Update asks for its destruction, and the tween must not write even in that same frame.
TEST(TweenLifetime, StopsMovingAnObjectWhoseDestructionIsRequestedThisFrame) {
    struct Doomer : Component {
        void Update() override {
            if (engine().time().frameCount == 3) engine().Destroy(&gameObject());
        }
    };
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    o->AddComponent<Doomer>();
    // A Ref turns false when its object is gone, which a plain pointer cannot show.
    Ref<GameObject> ref(o);
    float lastSeen = 0;
    // The tweened value is a local variable and not part of the object, so it can still be read
    // after the object is destroyed.
    tween::To<float>(
        *o, [&] { return lastSeen; }, [&](float v) { lastSeen = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear);
    StepFrames(e, 2, 0.125f);
    EXPECT_EQ(lastSeen, 2.5f);
    StepFrames(e, 4, 0.125f);
    EXPECT_EQ(lastSeen, 2.5f);
    EXPECT_FALSE(ref);
}

// Keeps the count on the component itself, so the completion needs the component to be alive.
struct Owner : Component {
    int completions = 0;
};

TEST(TweenLifetime, ALinkedComponentEndsTheTweenWhenItGoesAlone) {
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    auto* owner = o->AddComponent<Owner>();
    // The callback holds a bare pointer to the component. The link is what ends the tween when the
    // component goes; without it the callback would run on a destroyed owner.
    tween::Tween t =
        tween::ScaleTo(o->transform(), 2.0f, 1.0f).SetLink(*owner).OnComplete([owner] { ++owner->completions; });
    StepFrames(e, 10);
    // Only the component is destroyed. The object stays, so its scale can be read below to show
    // that the tween stopped short of the target.
    e.Destroy(owner);
    StepFrames(e, 120);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsComplete());
    EXPECT_LT(o->transform().localScale().x, 2.0f);
}

TEST(TweenLifetime, AHandleOutlivingItsEngineIsHarmless) {
    // Declared outside the block so that it outlives the engine, which is destroyed at the closing
    // brace while the endless tween is still running.
    tween::Tween t;
    {
        Engine e;
        GameObject* o = ObjectAtScale(e, 1);
        t = tween::ScaleTo(o->transform(), 2.0f, 1.0f).SetLoops(-1);
        StepFrames(e, 5);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    // The setters on a dead handle do nothing but still return something to chain on.
    t.SetEase(Ease::Linear).SetLoops(3);
    EXPECT_FALSE(tween::Tween().IsActive());
}

TEST(TweenKill, WithoutCompletingLeavesTheValueAndCallsNothing) {
    Engine e;
    GameObject* o = ObjectAtScale(e, 1);
    bool done = false;
    tween::Tween t = tween::ScaleTo(o->transform(), 2.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    StepFrames(e, 2, 0.125f);
    t.Kill();
    StepFrames(e, 20, 0.125f);
    // Two eighths of the way from 1 to 2 is 1.25, and twenty more frames must leave it there.
    EXPECT_EQ(o->transform().localScale().x, 1.25f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(t.IsActive());
}

// Killing with completion goes to the value the tween would have ended on, so a yoyo of two loops
// returns to 1. An endless yoyo has no last loop and takes its end value, 2, even though 13 steps
// leave it on the way back.
TEST(TweenKill, CompletingJumpsToTheEndValueAndCallsTheCompletionOnce) {
    struct Case {
        const char* name;
        int loops;
        tween::LoopType type;
        int framesFirst;
        float expected;
    } cases[] = {
        {"single, midway", 1, tween::LoopType::Restart, 3, 2.0f},
        {"before its first step", 1, tween::LoopType::Restart, 0, 2.0f},
        {"yoyo of two loops ends at its start", 2, tween::LoopType::Yoyo, 3, 1.0f},
        {"endless yoyo ends on its end value", -1, tween::LoopType::Yoyo, 13, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        GameObject* o = ObjectAtScale(e, 1);
        int completions = 0;
        // The callback captures t by reference before t has its value. That works because none of
        // these cases completes before the Kill below, when t is already assigned.
        tween::Tween t = tween::ScaleTo(o->transform(), 2.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
            t.Kill(true);  // from its own completion: already over
        });
        StepFrames(e, c.framesFirst, 0.125f);
        t.Kill(true);
        // A second kill must find the tween over and leave both the value and the completion count
        // alone.
        t.Kill(true);
        EXPECT_EQ(o->transform().localScale().x, c.expected);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(t.IsComplete());
        StepFrames(e, 20, 0.125f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(o->transform().localScale().x, c.expected);
    }
}

TEST(TweenKill, KillTweensOfEndsOnlyThatObjectsTweens) {
    Engine e;
    GameObject* a = ObjectAtScale(e, 1, "A");
    GameObject* b = ObjectAtScale(e, 1, "B");
    tween::ScaleTo(a->transform(), 2.0f, 1.0f);
    tween::MoveTo(a->transform(), Vec3(5, 0, 0), 1.0f);
    tween::Tween other = tween::ScaleTo(b->transform(), 2.0f, 1.0f);
    // The return value is the number of tweens ended, here the scale and the move. The second call
    // finds none left, which shows that they are gone at once, without a step in between.
    EXPECT_EQ(tween::KillTweensOf(*a, true), 2);
    EXPECT_EQ(a->transform().localScale().x, 2.0f);
    EXPECT_EQ(a->transform().localPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(tween::KillTweensOf(*a), 0);
    EXPECT_TRUE(other.IsActive());
}

TEST(TweenCompletion, MayDestroyItsOwnObjectAndStartAnotherTween) {
    // A closing popup shrinks, then its completion removes it; a chained tween follows on another object.
    Engine e;
    GameObject* popup = ObjectAtScale(e, 1, "Popup");
    GameObject* overlay = ObjectAtScale(e, 1, "Overlay");
    Ref<GameObject> popupRef(popup);
    int completions = 0;
    // The completion runs while tweens are being stepped, and it both destroys this tween's object
    // and adds a new tween. Stepping therefore has to cope with its collection changing under it.
    tween::ScaleTo(popup->transform(), 0.0f, 0.25f).OnComplete([&] {
        ++completions;
        e.Destroy(popup);
        tween::ScaleTo(overlay->transform(), 45.0f, 0.25f).SetEase(Ease::Linear);
    });
    StepFrames(e, 2, 0.125f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(popupRef);
    // The chained tween was made during this frame, so it has not moved yet. Two more eighths fill
    // its quarter second.
    EXPECT_EQ(overlay->transform().localScale().x, 1.0f);
    StepFrames(e, 2, 0.125f);
    EXPECT_EQ(overlay->transform().localScale().x, 45.0f);
}

TEST(TweenCompletion, AFailingCallbackIsLoggedAndStaysInsideTheTween) {
    Engine e;
    GameObject* o = ObjectAtScale(e, 1, "Faulty");
    tween::ScaleTo(o->transform(), 2.0f, 0.125f).OnComplete([] { throw std::runtime_error("boom"); });
    // Made after the faulty tween and stepped in the same frames, so it shows that the exception
    // does not stop the others.
    tween::Tween healthy = tween::ScaleTo(ObjectAtScale(e, 1)->transform(), 2.0f, 1.0f);
    EXPECT_NO_THROW(StepFrames(e, 2, 0.125f));
    // The log line joins the object's name and the exception's text, which lets a failure be
    // traced to its object.
    EXPECT_TRUE(e.log().Contains("tween on Faulty: boom"));
    EXPECT_TRUE(healthy.IsActive());
}

TEST(ValueTween, AnchoredPositionSlidesAPanelInWithOvershoot) {
    Engine e;
    GameObject* panel = e.CreateObject("Panel");
    auto& rect = RectTransform::Ensure(*panel);
    rect.setAnchoredPosition({0, -600});
    bool shown = false;
    tween::AnchorPosTo(rect, {0, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { shown = true; });
    float highest = -600;
    for (int i = 0; i < 30; ++i) {
        e.Step(kFrame);
        highest = std::max(highest, rect.anchoredPosition().y);
    }
    EXPECT_TRUE(shown);
    // The slide covers 600 units, so an overshoot of about a tenth is some 60; 30 leaves room for
    // frames that miss the exact peak.
    EXPECT_GT(highest, 30.0f) << "OutBack passes the end";
    EXPECT_NEAR(rect.anchoredPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(rect.anchoredPosition().x, 0.0f, 1e-4f);
}

TEST(ValueTween, AnyGetterAndSetterAndColours) {
    Engine e;
    GameObject* o = e.CreateObject("Tinted");
    Color tint = Color::white();
    tween::To<Color>(
        *o, [&] { return tint; }, [&](Color c) { tint = c; }, Color::clear(), 1.0f)
        .SetEase(Ease::Linear);
    StepFrames(e, 4, 0.125f);
    // Every channel moves on its own, alpha included: halfway from 1 to 0 is 0.5 in all four.
    EXPECT_EQ(tint, Color(0.5f, 0.5f, 0.5f, 0.5f));
    StepFrames(e, 4, 0.125f);
    EXPECT_EQ(tint, Color::clear());
}

}  // namespace
