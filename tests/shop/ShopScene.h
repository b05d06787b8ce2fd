#pragma once
// The main scene with the shop's camera played by a double: the double answers each trip with its arrival
// message half a second later and takes the shop's steps, which the test ends when it likes (as the camera
// ends a step at the next stop's node). Adverts are served by the scripted SDK.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/sdk/testing/FakeAds.h"
#include "shop/EggShop.h"
#include "shop/ShopCamera.h"
#include "tests/gameplay/EggScene.h"

namespace shop_test {

class FakeShopCamera : public engine::Component, public IShopCamera {
public:
    static constexpr float kTripSeconds = 0.5f;

    bool IsTripInProgress() const override { return trip; }
    void SetTripInProgress(bool value) override { trip = value; }
    int GetItemCount() const override { return itemCount; }
    void ShopItemNext() override { Step(+1); }
    void ShopItemPrev() override { Step(-1); }
    const std::shared_ptr<engine::LifeToken>& token() const override { return engine::Object::token(); }

    // The step under way reaches its stop.
    void ReachNode() { trip = false; }

    void OnEnable() override {
        Messenger::AddListener(MessengerKeys::CameraGoToShop, this, &FakeShopCamera::OnGoToShop);
        Messenger::AddListener(MessengerKeys::CameraGoToMainView, this, &FakeShopCamera::OnGoToMainView);
    }
    void OnDisable() override {
        Messenger::RemoveListener(MessengerKeys::CameraGoToShop, this, &FakeShopCamera::OnGoToShop);
        Messenger::RemoveListener(MessengerKeys::CameraGoToMainView, this, &FakeShopCamera::OnGoToMainView);
    }

    bool trip = false;
    int itemCount = 0;
    std::vector<int> steps;  // +1 and -1, in order

private:
    void Step(int direction) {
        if (trip) return;
        trip = true;
        itemCount += direction;
        steps.push_back(direction);
    }
    void OnGoToShop() {
        itemCount = 0;
        Invoke([] { Messenger::Broadcast(MessengerKeys::GoToShopFinished); }, kTripSeconds);
    }
    void OnGoToMainView() {
        Invoke([] { Messenger::Broadcast(MessengerKeys::GoToMainFinished); }, kTripSeconds);
    }
};

class ShopScene : public egg_test::EggScene {
protected:
    void SetUp() override {
        EggScene::SetUp();
        InstallDoubles();
    }
    // Again after every Relaunch, which starts from a fresh process state.
    void InstallDoubles() {
        ads = std::make_shared<sdk::testing::FakeAdsProvider>();
        sdk::Services::SetAds(ads);
        camera = engine().CreateObject("FakeShopCamera")->AddComponent<FakeShopCamera>();
    }

    // The shop button, then the whole trip.
    void GoToShop() {
        TapObject("EggShopButton");
        Seconds(FakeShopCamera::kTripSeconds + 0.1);
    }
    void GoBack() {
        TapObject("ShopBackButton");
        Seconds(FakeShopCamera::kTripSeconds + 0.1);
    }
    // One arrow press and the camera's arrival at the next stop.
    void Step(const char* arrow) {
        TapObject(arrow);
        camera->ReachNode();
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
    FakeShopCamera* camera = nullptr;
};

}  // namespace shop_test
