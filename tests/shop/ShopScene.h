#pragma once
// The main scene with its camera's real travel, driven through the screens' buttons, and adverts served by
// the scripted SDK.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/sdk/testing/FakeAds.h"
#include "shop/EggShop.h"
#include "shop/SplineController.h"
#include "tests/gameplay/EggScene.h"
#include "ui/popups/UIOverlayController.h"

namespace shop_test {

class ShopScene : public egg_test::EggScene {
protected:
    void SetUp() override {
        EggScene::SetUp();
        InstallAds();
    }
    // The announcements (the daily diamond on a first start, ...) are the popup tests' subject; here their
    // blocker would only stand over the buttons these tests press, so the overlay is switched off.
    void Launch(double utc = egg_test::kUtcNow) override {
        EggScene::Launch(utc);
        if (auto* overlay = engine().FindObjectOfType<UIOverlayController>()) overlay->setEnabled(false);
    }
    // Again after every Relaunch, which starts from a fresh process state.
    void InstallAds() {
        ads = std::make_shared<sdk::testing::FakeAdsProvider>();
        sdk::Services::SetAds(ads);
    }

    // Frames until `done` holds, for at most `seconds` of game time; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        for (int i = 0; i < int(seconds * 60) && !done(); ++i) Frame();
        return done();
    }
    // The shop button, then the whole flight.
    void GoToShop() {
        TapObject("EggShopButton");
        ASSERT_TRUE(RunUntil([this] { return Shown("ShopScreen"); })) << "the camera never arrived at the shop";
    }
    void GoBack() {
        TapObject("ShopBackButton");
        ASSERT_TRUE(RunUntil([this] { return Shown("MainScreen"); })) << "the camera never came back";
    }
    // One arrow press and the camera's step to the next stop, if the press started one.
    void Step(const char* arrow) {
        TapObject(arrow);
        ASSERT_TRUE(RunUntil([this] { return !Camera().IsTripInProgress; })) << "the step never ended";
    }
    SplineController& Camera() { return *SplineController::Instance; }
    // Steps the camera has taken so far, each way.
    size_t StepsTaken() {
        return engine().log().Count("@@ NEXT Spline Coroutine") + engine().log().Count("@@ --PREV-- Spline Coroutine");
    }

    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* obj = Find(name);
        EXPECT_TRUE(obj) << name;
        return *obj;
    }
    bool Shown(const std::string& name) {
        engine::GameObject* obj = Find(name);
        return obj && obj->activeInHierarchy();
    }
    // An arrow is on when its button and its picture both are.
    bool ArrowOn(const std::string& name) {
        engine::GameObject& arrow = Object(name);
        const bool button = arrow.GetComponent<engine::Button>()->enabled();
        const bool image = arrow.GetComponent<engine::Image>()->enabled();
        EXPECT_EQ(button, image) << name << ": the button and its picture disagree";
        return button && image;
    }
    std::string ShownEgg() {
        return ShopItems::currentItem ? EggTypeName(ShopItems::currentItem->GetEggType()) : "none";
    }

    std::shared_ptr<sdk::testing::FakeAdsProvider> ads;
};

}  // namespace shop_test
