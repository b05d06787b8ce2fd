#pragma once
// Which provider serves each SDK kind in this run. The local providers are the default, made on first use
// for the current engine's data directory; tests and other builds install their own before the game asks.
#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/Ads.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/Review.h"

namespace sdk {

// Looks a display text up by key, the way the game's translation table does (the key itself when missing).
using TextSource = std::function<std::string(const std::string& key)>;

class Services {
public:
    static IAdsProvider& Ads();
    static IAnalyticsProvider& Analytics();
    static IGameServicesProvider& GameServices();
    static IReviewProvider& Review();

    static void SetAds(std::shared_ptr<IAdsProvider> provider);
    static void SetAnalytics(std::shared_ptr<IAnalyticsProvider> provider);
    static void SetGameServices(std::shared_ptr<IGameServicesProvider> provider);
    static void SetReview(std::shared_ptr<IReviewProvider> provider);

    // The texts the local providers put on screen come from the game's table once it installs one.
    static void SetTextSource(TextSource source);
    // The text for the key, or `fallback` when no table is installed or the table lacks the key.
    static std::string Text(const std::string& key, const std::string& fallback);

    // Back to process start: no provider chosen, no text source.
    static void ResetStatics();
};

// `text` with every "{0}" replaced by `value`.
std::string FormatText(std::string text, const std::string& value);

}  // namespace sdk
