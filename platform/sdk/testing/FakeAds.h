#pragma once
// A scripted advertising SDK for tests: every advert the game creates is kept, and the test decides when
// and how each load ends and what the player does with a shown advert. Notifications still reach the game
// from the engine's frame, as a real SDK's would.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/Ads.h"

namespace sdk::testing {

class FakeAd : public IAd, public std::enable_shared_from_this<FakeAd> {
public:
    FakeAd(AdKind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}

    AdKind kind() const override { return kind_; }
    const std::string& unitId() const override { return unitId_; }
    void Load() override { ++loadRequests; }
    bool IsLoaded() const override { return loaded && !destroyed; }
    void Show() override;
    void Destroy() override { destroyed = true; }

    // The load ends; the notification comes with the next frame.
    void SucceedLoad();
    void FailLoad(const std::string& reason = "No fill");
    // The player, while the advert is on screen.
    void EarnReward();
    void Close();

    int loadRequests = 0;
    int shows = 0;
    bool loaded = false;
    bool destroyed = false;

private:
    void Raise(std::function<void()> fn);

    AdKind kind_;
    std::string unitId_;
};

class FakeAdsProvider : public IAdsProvider {
public:
    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<IAd> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<IAd> CreateRewarded(const std::string& unitId) override;
    std::shared_ptr<IAd> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    AdUnitIds ProductionUnitIds() const override { return production; }

    // The newest advert of that kind; nullptr when none was created.
    FakeAd* Last(AdKind kind) const;
    size_t Count(AdKind kind) const;

    AdUnitIds production{"prod-interstitial", "prod-rewarded", "prod-banner"};
    int initializeCalls = 0;
    std::vector<std::shared_ptr<FakeAd>> created;
};

}  // namespace sdk::testing
