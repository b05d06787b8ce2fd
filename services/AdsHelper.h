#pragma once
// The phone build's adverts: one interstitial and one rewarded advert kept loaded through the advertising
// SDK, a banner on request, and the periodic interstitial. Added to the context's object at start-up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"
#include "platform/sdk/Ads.h"
#include "services/IAdsHelper.h"

class AdsHelper : public engine::Component, public IAdsHelper {
public:
    void Awake() override;
    void Start() override;

    void LoadInterstial();
    void LoadBanner();

    void ShowInterstitial() override;
    void ShowInterstitialPeriodic() override;
    bool IsInterstitialLoaded() override;
    void ShowRewarded(std::function<void()> callback) override;
    bool isRewardedLoaded() override;
    const std::shared_ptr<engine::LifeToken>& token() const override { return engine::Object::token(); }

    std::string GetInterstitialID() const;
    std::string GetRewardedID() const;
    std::string GetBannerID() const;

    std::shared_ptr<sdk::IAd> _interstitial;
    std::shared_ptr<sdk::IAd> _rewarded;
    std::shared_ptr<sdk::IAd> _bannerView;
    std::function<void()> _rewardedCallback;
    float _interstitialPeriod = 30.0f;
    // Closing time of the last interstitial, local clock; the earliest date there is until the first close.
    engine::DateTime _lastInterstitialTime{1, 1, 1, 0, 0, 0, 0};

    // The advertising account's production units, as the SDK's settings hold them for this build.
    std::string interstitialID, rewardedID, bannerID;
    // The advertising vendor's published sample units.
    std::string testInterstitialID = "ca-app-pub-3940256099942544/1033173712";
    std::string testRewardedID = "ca-app-pub-3940256099942544/5224354917";
    std::string testBannerID = "ca-app-pub-3940256099942544/6300978111";

private:
    void LoadRewarded();

    void HandleOnLoadedInterstitial();
    void HandleOnClosedInterstitial();
    void HandleOnUserEarnedReward();
    void HandleOnUserClosedReward();
    void HandleOnLoadedReward();
    void HandleOnAdFailedToLoadRewarded(const std::string& reason);

    bool IsTestAds() const;

    // Subscriptions to the current adverts' events; replaced with each new advert.
    std::vector<engine::Connection> _interstitialEvents;
    std::vector<engine::Connection> _rewardedEvents;
};
