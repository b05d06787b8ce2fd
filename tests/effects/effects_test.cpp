// The ambient effects, each on a bare object in a bare engine stepped at 60 frames a second.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>

#include "effects/CamCullDissolve.h"
#include "effects/CutoutMaskUI.h"
#include "effects/FloatingSway.h"
#include "effects/LightFlicker.h"
#include "effects/ScreenShot.h"
#include "effects/SimpleBounceRot.h"
#include "effects/SimpleRotateObject.h"
#include "effects/SmothMoving.h"
#include "effects/WaterScroll.h"
#include "effects/YandexPreloader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene3d/Light.h"
#include "platform/engine/scene3d/MeshRenderer.h"

namespace {

using engine::Quat;
using engine::Vec3;

// Sixty steps make one simulated second, so a speed per second can be compared directly with the
// result of Frames(60).
constexpr float kFrame = 1.0f / 60.0f;

class EffectsTest : public ::testing::Test {
protected:
    // The position is set before the caller adds a component, so one that takes its starting point
    // from the transform finds it in place. The engine owns the object, and the returned pointer
    // is only borrowed.
    engine::GameObject* Object(Vec3 at = {}) {
        engine::GameObject* obj = engine_.CreateObject("Thing");
        obj->transform().setLocalPosition(at);
        return obj;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Step(kFrame);
    }
    // Each test gets its own engine, but the cases of a table share one, so objects from earlier
    // cases keep running unless they are destroyed.
    engine::Engine engine_;
};

void ExpectNear(Vec3 a, Vec3 b, float within = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, within);
    EXPECT_NEAR(a.y, b.y, within);
    EXPECT_NEAR(a.z, b.z, within);
}

void ExpectSameRotation(Quat a, Quat b) {
    // q and -q are one rotation.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // For unit quaternions the dot product is the cosine of half the angle between them. A
    // tolerance of 1e-5 therefore accepts a difference of about half a degree.
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f);
}

// The cases with two flags set fix the precedence, and the last one shows that no flag at all
// still sways along Z.
TEST_F(EffectsTest, FloatingSwayChoosesXThenYElseZ) {
    struct Case {
        bool x, y, z;
        Vec3 axis;
    } cases[] = {{true, true, false, Vec3::right()},
                 {true, false, true, Vec3::right()},
                 {false, true, true, Vec3::up()},
                 {false, false, true, Vec3::forward()},
                 {false, false, false, Vec3::forward()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + std::to_string(c.y) + std::to_string(c.z));
        auto* sway = Object({1, 2, 3})->AddComponent<FloatingSway>();
        sway->X = c.x;
        sway->Y = c.y;
        sway->Z = c.z;
        // One frame is enough for the component to start and fix its end points. With X chosen, A
        // is (1, 2, 3) and B is (1.05, 2, 3).
        Frames(1);
        ExpectNear(sway->pointA, {1, 2, 3});
        ExpectNear(sway->pointB, Vec3{1, 2, 3} + c.axis * 0.05f);
    }
}

// A leg takes 360 frames. The checks fall at frame 180 (halfway), 358 (just short of B), 362 (just
// past the turn) and 722 (back near A), with margins that allow for the frame on which the turn
// happens.
TEST_F(EffectsTest, FloatingSwayLegsLastSixSecondsAtTheDefaults) {
    auto* sway = Object()->AddComponent<FloatingSway>();
    sway->Y = true;
    sway->TravelDistance = 1;
    engine::Transform& t = sway->transform();
    Frames(180);  // half a leg
    EXPECT_NEAR(t.position().y, 0.5f, 0.01f);
    Frames(178);
    EXPECT_LT(t.position().y, 1.0f);
    Frames(4);  // the leg ends at B, and the way back begins
    EXPECT_GT(t.position().y, 0.98f);
    Frames(360);
    EXPECT_LT(t.position().y, 0.02f);
}

// The frame count matters as much as the position: it shows that a sway switched off by its own
// flag still hands control back to the engine every frame.
TEST_F(EffectsTest, ADisabledSwayStaysAndLetsTheFramesGoOn) {
    auto* sway = Object({0, 4, 0})->AddComponent<FloatingSway>();
    sway->Enabled = false;
    Frames(120);
    ExpectNear(sway->transform().position(), {0, 4, 0});
    EXPECT_EQ(engine_.time().frameCount, 120);
}

TEST_F(EffectsTest, LightFlickerAveragesItsLastDraws) {
    for (int smoothing : {1, 20}) {
        SCOPED_TRACE(smoothing);
        // Seeded again for each smoothing value, so that the engine's source and the mirror start
        // from the same state. Any other draw from the engine's source during the loop would put
        // the two out of step.
        engine_.random().Seed(99);
        engine::RandomSource mirror(99);  // the same draws, in the same order
        engine::GameObject* obj = Object();
        // The light comes first with its intensity set, because the flicker's bounds are checked
        // as soon as it is added, before any frame. They are 1 and 2, the range the mirror draws
        // from.
        obj->AddComponent<engine::Light>()->intensity = 2.0f;
        auto* flicker = obj->AddComponent<LightFlicker>();
        flicker->smoothing = smoothing;
        EXPECT_FLOAT_EQ(flicker->maxIntensity, 2.0f);
        EXPECT_FLOAT_EQ(flicker->minIntensity, 1.0f);
        std::deque<float> draws;
        for (int frame = 1; frame <= 40; ++frame) {
            Frames(1);
            draws.push_back(mirror.Range(1.0f, 2.0f));
            // Keeps the same sliding window as the component. With smoothing 1 the average is just
            // the latest draw; with 20, frame 5 averages five draws and frame 21 drops the first.
            if (int(draws.size()) > smoothing) draws.pop_front();
            float sum = 0;
            for (float d : draws) sum += d;
            EXPECT_LE(flicker->smoothQueue.size(), size_t(smoothing));
            EXPECT_NEAR(obj->GetComponent<engine::Light>()->intensity, sum / float(draws.size()), 1e-5f)
                << "frame " << frame;
        }
        // Destruction takes effect with a frame, hence the extra step. A flicker left alive would
        // keep drawing from the shared random source and spoil the next round's comparison.
        engine_.Destroy(obj);
        Frames(1);
    }
}

// An x of exactly -15 stays, while -15.01 jumps to 15. Y and Z must come through unchanged.
TEST_F(EffectsTest, SmothMovingWrapsOnlyBelowTheBound) {
    struct Case {
        float x;
        float expected;
    } cases[] = {{-15.0f, -15.0f}, {-15.01f, 15.0f}, {3.0f, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        auto* drift = Object({c.x, 2, -30})->AddComponent<SmothMoving>();
        // With no drift, a change of position can only come from the wrap.
        drift->moveLeftStep = 0;
        Frames(1);
        ExpectNear(drift->transform().position(), {c.expected, 2, -30});
    }
}

// The step is per second, so 60 frames at 0.6 cover 0.6 units, and the quarter turn sends them
// along world Z instead of X. Were the scale applied, the distance would be 3. The wider tolerance
// absorbs the rounding of 60 small additions.
TEST_F(EffectsTest, SmothMovingDriftsAlongItsOwnXAxis) {
    engine::GameObject* obj = Object();
    obj->transform().setLocalRotation(Quat::AngleAxis(90, Vec3::up()));
    obj->transform().setLocalScale({5, 5, 5});  // scale does not lengthen the step
    obj->AddComponent<SmothMoving>()->moveLeftStep = 0.6f;
    Frames(60);
    ExpectNear(obj->transform().position(), Quat::AngleAxis(90, Vec3::up()) * Vec3{-0.6f, 0, 0}, 1e-3f);
}

// The default speed is 20 degrees a second, so 60 frames give 20 degrees, or -20 in reverse. With
// no axis set the expected angle is 0, which makes the axis in that row irrelevant.
TEST_F(EffectsTest, SimpleRotateObjectTakesTheFirstAxisSet) {
    struct Case {
        bool x, y, z, reverse;
        Vec3 axis;
        float sign;
    } cases[] = {{true, false, true, false, Vec3::right(), 1},
                 {false, true, true, false, Vec3::up(), 1},
                 {false, false, true, true, Vec3::forward(), -1},
                 {false, false, false, false, Vec3::up(), 0}};
    for (const Case& c : cases) {
        auto* spin = Object()->AddComponent<SimpleRotateObject>();
        spin->X = c.x;
        spin->Y = c.y;
        spin->Z = c.z;
        spin->reverse = c.reverse;
        Frames(60);
        ExpectSameRotation(spin->transform().localRotation(), Quat::AngleAxis(20.0f * c.sign, c.axis));
    }
}

TEST_F(EffectsTest, SimpleBounceRotRocksAboutTheWorldUp) {
    engine::GameObject* obj = Object();
    obj->transform().setLocalRotation(Quat::AngleAxis(70, Vec3::right()));  // replaced, not added to
    obj->AddComponent<SimpleBounceRot>();
    Frames(30);
    // Uses the engine's own clock rather than a literal 0.5, so accumulated rounding is the same
    // on both sides. At half a second the angle is about 9.6 degrees.
    const float degrees = std::sin(float(engine_.time().time)) * 20.0f;
    ExpectSameRotation(obj->transform().rotation(), Quat::AngleAxis(degrees, Vec3::up()));
}

// The material is given just one of the layers, so the test covers both a layer that scrolls and
// one that has to be skipped.
TEST_F(EffectsTest, WaterScrollMovesTheLayersTheMaterialHas) {
    engine::GameObject* obj = Object();
    auto* renderer = obj->AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>("Water");
    shared->SetTexture("_MainTex", nullptr);
    renderer->sharedMaterial = shared;
    auto* scroll = obj->AddComponent<WaterScroll>();
    scroll->scrollSpeedY = 0.25f;
    scroll->Tiling = true;
    Frames(60);
    const float t = float(engine_.time().time);
    // Read through material(), which yields the renderer's own instance, since the scroll must not
    // write to the shared one. After one second the offset is about (0.5, 0.25), the 0.5 being the
    // default X speed.
    const engine::Material& m = *renderer->material();
    EXPECT_NEAR(m.GetTextureOffset("_MainTex").x, 0.5f * t, 1e-5f);
    EXPECT_NEAR(m.GetTextureOffset("_MainTex").y, 0.25f * t, 1e-5f);
    EXPECT_FALSE(m.HasProperty("_MainTex2")) << "a layer the material lacks is not made";
    const float tiling = m.GetTextureScale("_MainTex").y;
    EXPECT_EQ(m.GetTextureScale("_MainTex").x, 2.0f);
    // The sine's absolute value lies between 0 and 1, so the Y tiling swings between 0.97 and 0.94
    // while X stays at 2.
    EXPECT_NEAR(tiling, 0.97f - 0.03f * std::fabs(std::sin(scroll->index * 5.0f)), 1e-5f);
    EXPECT_GE(tiling, 0.94f - 1e-6f);
    EXPECT_FALSE(shared->FindTexture("_MainTex")->offset.x != 0) << "the shared material is left alone";
}

TEST_F(EffectsTest, CamCullDissolveFollowsItsTargetAndGivesItsMaterialBack) {
    engine::GameObject* target = Object({4, 5, 6});
    engine::GameObject* obj = Object();
    auto* renderer = obj->AddComponent<engine::MeshRenderer>();
    auto* dissolve = obj->AddComponent<CamCullDissolve>();
    dissolve->m_objectToTrack = target;
    Frames(1);
    // Stops here if no instance was made, since the checks below read the position from it.
    ASSERT_TRUE(renderer->hasMaterialInstance());
    EXPECT_EQ(renderer->material()->GetVector("_Position"), (engine::Vec4{4, 5, 6, 0}));
    target->transform().setLocalPosition({-1, 0, 2});
    Frames(1);
    EXPECT_EQ(renderer->material()->GetVector("_Position"), (engine::Vec4{-1, 0, 2, 0}));
    // Destroys the component alone and leaves the renderer alive, so it can still be asked whether
    // it let go of the instance.
    engine_.Destroy(dissolve);
    Frames(1);
    EXPECT_FALSE(renderer->hasMaterialInstance());
}

// Two calls must give two different materials, each keeping the source's other properties, while
// the source never gains the stencil setting. Without any material set, the call still returns one
// that carries it.
TEST_F(EffectsTest, CutoutMaskUIAsksForNotEqualOnAFreshCopyEachTime) {
    auto* image = Object()->AddComponent<CutoutMaskUI>();
    image->material = std::make_shared<engine::Material>("Panel");
    image->material->SetInt("_Other", 3);
    engine::MaterialPtr a = image->materialForRendering(), b = image->materialForRendering();
    EXPECT_NE(a, b);
    EXPECT_NE(a, image->material);
    EXPECT_EQ(a->GetInt("_StencilComp"), 6);
    EXPECT_EQ(a->GetInt("_Other"), 3);
    EXPECT_FALSE(image->material->HasProperty("_StencilComp"));
    image->material = nullptr;
    EXPECT_EQ(image->materialForRendering()->GetInt("_StencilComp"), 6);
}

TEST_F(EffectsTest, ScreenShotCapturesIntoTheDataDirectoryOnItsKey) {
    std::string written;
    engine_.application().persistentDataPath = "/data";
    // Stands in for the real capture and keeps the path it was given. It refers to a local of this
    // test, so no frame may trigger it after the test body ends.
    engine_.application().captureScreenshot = [&](const std::string& path, std::string*) {
        written = path;
        return true;
    };
    Object()->AddComponent<ScreenShot>()->screenShotButton = "PrintScreen";
    // A key other than the configured one must not trigger a capture, so the path is still empty
    // after this frame.
    engine_.input().PressKey("F12");
    Frames(1);
    EXPECT_EQ(written, "");
    engine_.input().PressKey("PrintScreen");
    Frames(1);
    EXPECT_EQ(written, "/data/screenshot.png");
    EXPECT_TRUE(engine_.log().Contains("A screenshot was taken!"));
}

// Build indices follow the order of registration: Start is 0, Game 1 and Other 2. The third scene
// separates going to index 1 from going to the last one, and finding G shows that Game's builder
// really ran.
TEST_F(EffectsTest, ThePreloaderHandsOverToBuildIndexOneInItsFirstFrame) {
    engine_.RegisterScene("Start", [](engine::Engine& e) { e.CreateObject("P")->AddComponent<YandexPreloader>(); });
    engine_.RegisterScene("Game", [](engine::Engine& e) { e.CreateObject("G"); });
    engine_.RegisterScene("Other", [](engine::Engine&) {});
    engine_.LoadSceneNow("Start");
    EXPECT_EQ(engine_.activeSceneName(), "Start");
    Frames(1);
    EXPECT_EQ(engine_.activeSceneName(), "Game");
    EXPECT_NE(engine_.Find("G"), nullptr);
}

}  // namespace
