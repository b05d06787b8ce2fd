#pragma once
// Adverts simulated on the desktop, with no network: a load takes a moment of game time and fails at the
// configured rate; a shown advert is a full-screen overlay. A rewarded advert counts down and earns its
// reward only when the countdown has run out, then closes; closing it earlier earns nothing. With no
// window, a shown advert runs to its end unless the script says "ad-close" (close it now, no reward) or
// "ad-finish" (run it to its end now).
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/Ads.h"
#include "platform/sdk/LocalAdsSettings.h"

namespace engine {
class Engine;
}

namespace sdk {

class LocalAd;
class AdOverlay;

class LocalAdsProvider : public IAdsProvider, public std::enable_shared_from_this<LocalAdsProvider> {
public:
    // Reads dataDir/ads.json, reporting every bad value in the current engine's log.
    static std::shared_ptr<LocalAdsProvider> Create(const std::string& dataDir);
    static std::shared_ptr<LocalAdsProvider> Create(LocalAdsSettings settings);

    // Also makes "ad-close" and "ad-finish" reach this provider from the run's script.
    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<IAd> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<IAd> CreateRewarded(const std::string& unitId) override;
    std::shared_ptr<IAd> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    AdUnitIds ProductionUnitIds() const override { return settings_.units; }

    const LocalAdsSettings& settings() const { return settings_; }
    bool IsShowing() const { return bool(showing_); }
    AdKind ShowingKind() const;
    // Seconds until the showing rewarded advert earns its reward (or the interstitial ends on its own).
    float ShowingRemaining() const;
    // The player closed the advert: no reward unless it had already been earned.
    void CloseShowing();
    // The advert runs to its end at once.
    void FinishShowing();
    // "ad-close" / "ad-finish"; false with a reason when nothing is showing or the command is not ours.
    bool HandleCommand(const std::string& command, std::string* error);

    explicit LocalAdsProvider(LocalAdsSettings settings) : settings_(std::move(settings)) {}

private:
    friend class LocalAd;
    struct Showing {
        std::shared_ptr<LocalAd> ad;
        float remaining = 0;
        bool endsByItself = true;
        std::shared_ptr<AdOverlay> overlay;
    };

    std::shared_ptr<LocalAd> Make(AdKind kind, const std::string& unitId);
    void StartLoad(const std::shared_ptr<LocalAd>& ad);
    void Show(const std::shared_ptr<LocalAd>& ad);
    void Tick(float dt);
    void End(bool ranToEnd);
    void InstallCommands(engine::Engine& engine);

    LocalAdsSettings settings_;
    std::shared_ptr<Showing> showing_;
};

}  // namespace sdk
