#pragma once
// The advertising SDK kind: one object per advert, created for a unit id, loaded with a default request,
// asked whether it has loaded, shown once and destroyed. Its notifications arrive on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Signal.h"

namespace sdk {

enum class AdKind { Interstitial, Rewarded, Banner };

// The vendor's standard banner, 320x50 points.
struct AdSize {
    int width = 320, height = 50;
};
enum class AdPosition { Top, Bottom };

// The three unit ids of the advertising account, as the provider's settings hold them.
struct AdUnitIds {
    std::string interstitial, rewarded, banner;
};

class IAd {
public:
    virtual ~IAd() = default;
    virtual AdKind kind() const = 0;
    virtual const std::string& unitId() const = 0;
    // Starts loading with a default request (no targeting, no extras).
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    // Shows a loaded advert full-screen (a banner: in its place); does nothing otherwise.
    virtual void Show() = 0;
    // After this the advert raises nothing more.
    virtual void Destroy() = 0;

    engine::Signal<> OnAdLoaded;
    engine::Signal<const std::string&> OnAdFailedToLoad;  // the SDK's reason
    engine::Signal<> OnAdClosed;
    engine::Signal<> OnUserEarnedReward;  // rewarded adverts only
};

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;
    // Completes on the main thread; adverts may be created before it has.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::shared_ptr<IAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<IAd> CreateRewarded(const std::string& unitId) = 0;
    virtual std::shared_ptr<IAd> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    // The account's production unit ids for this build.
    virtual AdUnitIds ProductionUnitIds() const = 0;
};

}  // namespace sdk
