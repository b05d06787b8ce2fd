#pragma once
// How the game reaches adverts. The rewarded advert is the one the game uses: callers ask whether one has
// loaded, follow AdRewardedLoaded / AdRewardedFailedLoad on the bus, and pass ShowRewarded the action that
// grants their reward; it runs only when the reward is earned.
#include <functional>
#include <memory>

#include "platform/engine/Object.h"

class IAdsHelper {
public:
    virtual ~IAdsHelper() = default;
    virtual void ShowInterstitial() = 0;
    virtual void ShowInterstitialPeriodic() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void ShowRewarded(std::function<void()> callback) = 0;
    virtual bool isRewardedLoaded() = 0;

    // The life of the component behind the interface, so that engine::Ref<IAdsHelper> empties with it.
    virtual const std::shared_ptr<engine::LifeToken>& token() const = 0;
};
