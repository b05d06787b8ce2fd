#pragma once
// The browser-games platform's adverts. This build has no such platform, so it answers that everything
// has loaded and shows nothing; nothing in the game's start-up creates it.
#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"
#include "services/IAdsHelper.h"

class AdsHelperYandex : public engine::Component, public IAdsHelper {
public:
    void Start() override;

    void ShowInterstitial() override {}
    void ShowInterstitialPeriodic() override {}
    bool IsInterstitialLoaded() override { return true; }
    // The reward never comes, so the callback is never called.
    void ShowRewarded(std::function<void()> callback) override {}
    bool isRewardedLoaded() override { return true; }
    const std::shared_ptr<engine::LifeToken>& token() const override { return engine::Object::token(); }

private:
    engine::Connection _sceneChanged;
};
