// The camera's travel in "TheEgg": to the shop, from stop to stop, back along a path built at run time, and
// again; the messages each state ignores; the yaw routine's steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene3d/Camera.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/testing/FakeAnalytics.h"
#include "platform/sdk/testing/FakeGameServices.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "scenes/CameraPaths.h"
#include "scenes/Scenes.h"
#include "shop/SplineController.h"
#include "tests/support/BusRecorder.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Quat;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The angle between two rotations, in degrees.
float AngleBetween(Quat a, Quat b) {
    const float dot = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(1.0f, dot)) * engine::kRad2Deg;
}

// The main scene as the game registers it, headless over a fresh data directory, with its camera's every
// frame recorded.
class CameraTravel : public test_support::GameHarness {
protected:
    CameraTravel() : GameHarness("shop") {}
    void SetUp() override {
        sdk::Services::SetAnalytics(std::make_shared<sdk::testing::FakeAnalyticsProvider>());
        sdk::Services::SetGameServices(std::make_shared<sdk::testing::FakeGameServicesProvider>());
        engine::Engine& e = NewProcess(1797971584.0);
        e.log().sink = nullptr;
        scenes::RegisterScenes(e);
        e.LoadSceneNow(scenes::kMainScene);
        arrivals_ = std::make_unique<BusRecorder>(
            std::vector<MessengerKeys>{MessengerKeys::GoToShopFinished, MessengerKeys::GoToMainFinished});
        Frame();
        controller = SplineController::Instance.get();
        ASSERT_NE(controller, nullptr);
        follower = controller->_follower.get();
        homePosition = Camera().position();
        homeRotation = Camera().rotation();
    }
    void TearDown() override {
        arrivals_.reset();
        GameHarness::TearDown();
    }

    engine::Transform& Camera() { return engine::Camera::main(engine())->transform(); }
    Vec3 Rig() const { return follower->transform().position(); }
    engine::Log& log() { return engine().log(); }
    size_t Routines() const { return engine().runningRoutineCount(); }
    int shopArrivals() const { return arrivals_->Count(MessengerKeys::GoToShopFinished); }
    int mainArrivals() const { return arrivals_->Count(MessengerKeys::GoToMainFinished); }
    size_t Objects(const std::string& name) const {
        size_t n = 0;
        for (auto& o : engine().objects()) n += o->name() == name && !o->destroyPending();
        return n;
    }

    void Frame() {
        const Vec3 p0 = Camera().position();
        const Quat r0 = Camera().rotation();
        GameHarness::Frame();
        maxMove = std::max(maxMove, engine::Distance(p0, Camera().position()));
        maxTurn = std::max(maxTurn, AngleBetween(r0, Camera().rotation()));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Steps until `done`, at most `limit` frames; fails the test when it never comes.
    int FramesUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (done()) return i;
        }
        ADD_FAILURE() << "not within " << limit << " frames";
        return -1;
    }
    void GoToShop() {
        const int before = shopArrivals();
        Messenger::Broadcast(MessengerKeys::CameraGoToShop);
        FramesUntil([&] { return shopArrivals() > before; });
        Frames(10);  // the shop path's distance is put to 0 a tenth of a second after arrival
    }
    void Step(void (SplineController::*step)()) {
        (controller->*step)();
        FramesUntil([&] { return !controller->IsTripInProgress; });
    }
    void GoHome() {
        const int before = mainArrivals();
        Messenger::Broadcast(MessengerKeys::CameraGoToMainView);
        FramesUntil([&] { return mainArrivals() > before; });
        Frames(100);  // the yaw routine may still be turning the camera
    }

    SplineController* controller = nullptr;
    spline::SplineFollower* follower = nullptr;
    Vec3 homePosition;
    Quat homeRotation;
    float maxMove = 0, maxTurn = 0;

private:
    std::unique_ptr<BusRecorder> arrivals_;
};

TEST_F(CameraTravel, ScriptedTripToTheShopStopsAndBackFromStop3) {
    EXPECT_EQ(follower->spline(), controller->_spline.get());
    ExpectNear(Rig(), SplineController::kMainViewPoint);

    // The first trip after the scene loads leaves at once.
    Messenger::Broadcast(MessengerKeys::CameraGoToShop);
    EXPECT_TRUE(follower->follow());
    FramesUntil([&] { return shopArrivals() == 1; });
    Frames(10);
    EXPECT_EQ(shopArrivals(), 1);
    EXPECT_TRUE(log().Contains("SPLINE: OnSplineEndReached"));
    EXPECT_EQ(follower->spline(), controller->_splineShop.get());
    EXPECT_FALSE(follower->follow());
    EXPECT_FALSE(follower->applyRotation());
    EXPECT_EQ(follower->distance(), 0);
    ExpectNear(Rig(), SplineController::ShopStop(0));

    // A step forward; a second request while it runs changes nothing and only logs the count.
    controller->ShopItemNext();
    Frames(3);
    log().Clear();
    controller->ShopItemNext();
    controller->ShopItemPrev();
    EXPECT_EQ(log().lines().size(), 1u);
    EXPECT_TRUE(log().Contains("_itemCount: 1"));
    FramesUntil([&] { return !controller->IsTripInProgress; });
    EXPECT_TRUE(log().Contains("@@ OnNodePassed() IsTripInProgress FALSE"));
    EXPECT_EQ(controller->GetItemCount(), 1);
    ExpectNear(Rig(), SplineController::ShopStop(1));

    // Back to stop 0, which is the shop path's beginning, and out again to stop 3.
    Step(&SplineController::ShopItemPrev);
    EXPECT_EQ(controller->GetItemCount(), 0);
    ExpectNear(Rig(), SplineController::ShopStop(0));
    EXPECT_TRUE(log().Contains("SPLINE: OnSplineBeginReached : SplineShop (SplinePath)"));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        Step(&SplineController::ShopItemNext);
        EXPECT_EQ(controller->GetItemCount(), k);
        ExpectNear(Rig(), SplineController::ShopStop(k));
    }

    const int before = mainArrivals();
    Messenger::Broadcast(MessengerKeys::CameraGoToMainView);
    Frames(17);  // the return path is followed 0.3 s after the request
    EXPECT_EQ(follower->spline(), controller->_splineShop.get());
    Frames(2);
    spline::SplinePath* back = controller->splineToMain();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name(), "splineToMain");
    EXPECT_EQ(follower->spline(), back);
    ASSERT_EQ(back->pointCount(), 2);
    ExpectNear(back->GetPoint(0), {7, -2, 3}, 1e-6f);
    ExpectNear(back->GetPoint(1), {0.36f, -2, 4.5f}, 1e-6f);
    EXPECT_TRUE(back->nodeIndices().empty());

    FramesUntil([&] { return mainArrivals() > before; });
    EXPECT_EQ(mainArrivals(), 1);
    ExpectNear(Rig(), SplineController::kMainViewPoint);
    Frames(100);
    // Back at the main view exactly as the scene began, so the next trip leaves without a jump.
    ExpectNear(Camera().position(), homePosition, 2e-3f);
    EXPECT_LT(AngleBetween(Camera().rotation(), homeRotation), 0.05f);
}

TEST_F(CameraTravel, SecondTripStartsOnTheMainPathFromItsStartAndEachReturnReplacesTheLast) {
    GoToShop();
    Step(&SplineController::ShopItemNext);
    Step(&SplineController::ShopItemNext);
    GoHome();
    engine::Ref<spline::SplinePath> first = controller->splineToMain();
    ASSERT_TRUE(first);

    Messenger::Broadcast(MessengerKeys::CameraGoToShop);
    // The later trips start a tenth of a second after the request, from the main path's start.
    const int frames = FramesUntil([&] { return follower->spline() == controller->_spline.get(); }, 12);
    EXPECT_NEAR(frames, 6, 1);
    ExpectNear(Rig(), SplineController::kMainViewPoint);
    EXPECT_EQ(controller->GetItemCount(), 0);
    EXPECT_TRUE(follower->applyRotation());
    EXPECT_TRUE(follower->follow());
    EXPECT_EQ(follower->distance(), 0);
    FramesUntil([&] { return shopArrivals() == 2; });
    Frames(10);
    ExpectNear(Rig(), SplineController::ShopStop(0));

    GoHome();
    ASSERT_NE(controller->splineToMain(), nullptr);
    EXPECT_NE(controller->splineToMain(), first.get());
    EXPECT_FALSE(first) << "the first return path is destroyed";
    EXPECT_EQ(Objects("splineToMain"), 1u);
    ExpectNear(controller->splineToMain()->GetPoint(0), SplineController::ShopStop(0), 1e-6f);
    EXPECT_EQ(mainArrivals(), 2);
}

// Two visits with steps both ways: from frame to frame the camera moves no further than the follower's speed
// carries it (plus the rig's turn swinging the camera's small offset) and turns by a few degrees at most, so
// no join of two paths shows as a jump.
TEST_F(CameraTravel, TheCameraNeverJumpsBetweenFrames) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        GoToShop();
        for (int k = 0; k < 5; ++k) Step(&SplineController::ShopItemNext);
        for (int k = 0; k < 2; ++k) Step(&SplineController::ShopItemPrev);
        GoHome();
    }
    EXPECT_EQ(shopArrivals(), 2);
    EXPECT_EQ(mainArrivals(), 2);
    EXPECT_LT(maxMove, scenes::kCameraSpeed * kFrame + 0.005f);
    EXPECT_GT(maxMove, scenes::kCameraSpeed * kFrame * 0.9f);
    EXPECT_LT(maxTurn, 5.0f);
}

// In each state the message that does not belong to it changes nothing: no path is built, no routine starts,
// the follower stays as it is.
TEST_F(CameraTravel, EachStateIgnoresTheMessageThatDoesNotBelongToIt) {
    struct Case {
        std::string state;
        std::function<void()> reach;
        MessengerKeys ignored;
    };
    const Case cases[] = {
        {"at main after the scene loads", [] {}, MessengerKeys::CameraGoToMainView},
        {"in the shop", [&] { GoToShop(); }, MessengerKeys::CameraGoToShop},
        {"travelling back",
         [&] {
             Messenger::Broadcast(MessengerKeys::CameraGoToMainView);
             Frames(30);
         },
         MessengerKeys::CameraGoToMainView},
        {"at main after a return", [&] { Frames(200); }, MessengerKeys::CameraGoToMainView},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.reach();
        spline::SplinePath* path = follower->spline();
        spline::SplinePath* back = controller->splineToMain();
        const bool following = follower->follow();
        const size_t routines = Routines();
        const size_t returns = Objects("splineToMain");
        Messenger::Broadcast(c.ignored);
        EXPECT_EQ(Routines(), routines);
        Frame();
        EXPECT_EQ(follower->spline(), path);
        EXPECT_EQ(follower->follow(), following);
        EXPECT_EQ(controller->splineToMain(), back);
        EXPECT_EQ(Objects("splineToMain"), returns);
    }
    EXPECT_EQ(mainArrivals(), 1);
}

// A count the shop should never let through would index past the stops; the camera goes home from the
// nearest stop instead, and says so.
TEST_F(CameraTravel, AReturnFromACountBeforeTheFirstStopLeavesFromStop0) {
    GoToShop();
    controller->ShopItemPrev();  // at the beginning already: the follower cannot move, the count goes to -1
    Frames(20);
    EXPECT_EQ(controller->GetItemCount(), -1);
    GoHome();
    EXPECT_TRUE(log().Contains("SPLINE: no shop stop -1"));
    ExpectNear(controller->splineToMain()->GetPoint(0), SplineController::ShopStop(0), 1e-6f);
}

// The yaw routine on its own: one degree a frame, pitch and roll kept, ending on the last value that does not
// pass its target.
TEST(RotateCamY, StepsOneDegreeAFrameToTheLastValueShortOfItsTarget) {
    const struct {
        float from, to;
        int steps;
        float last;
    } cases[] = {
        {0.5f, 0, 1, 0.5f},
        {359.2f, 0, 360, 0.2f},
        {90.4f, 0, 91, 0.4f},
        {90.38f, 184.88f, 95, 184.38f},  // a main view that looks along -z: the camera turns up to it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        engine::Engine engine;
        engine::GameObject* camera = engine.CreateObject("camera");
        camera->transform().setRotation(Quat::Euler(20, c.from, 5));
        auto* controller = engine.CreateObject("controller")->AddComponent<SplineController>();
        controller->_mainCamera = camera;
        std::vector<float> yaws;
        auto yaw = [&] { return SplineController::EulerAnglesOf(camera->transform().rotation()).y; };
        controller->StartCoroutine(controller->RotateCamY(c.from, c.to));
        yaws.push_back(yaw());
        while (engine.runningRoutineCount() > 0) {
            engine.Step(kFrame);
            if (std::abs(yaw() - yaws.back()) > 1e-3f) yaws.push_back(yaw());
        }
        EXPECT_EQ(int(yaws.size()), c.steps);
        EXPECT_NEAR(yaws.back(), c.last, 2e-3f);
        const Vec3 euler = SplineController::EulerAnglesOf(camera->transform().rotation());
        EXPECT_NEAR(euler.x, 20, 1e-3f);
        EXPECT_NEAR(euler.z, 5, 1e-3f);
    }
}

}  // namespace
