/*
 * Keeps one provider per SDK kind in a shared registry. A getter fills an empty slot with the
 * local provider, and a setter replaces whatever is there. Display texts go through an optional
 * source with a fallback.
 */
#include "platform/sdk/Services.h"

#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/sdk/LocalAdsProvider.h"
#include "platform/sdk/LocalAnalyticsProvider.h"
#include "platform/sdk/LocalGameServicesProvider.h"
#include "platform/sdk/LocalReviewProvider.h"

namespace sdk {
namespace {

struct Registry {
    std::shared_ptr<IAdsProvider> ads;
    std::shared_ptr<IAnalyticsProvider> analytics;
    std::shared_ptr<IGameServicesProvider> gameServices;
    std::shared_ptr<IReviewProvider> review;
    TextSource text;
};

Registry& registry() {
    // Built on first call, so it works even during the static initialisation of other files.
    static Registry r;
    return r;
}

// Empty when no engine is current.
std::string DataDir() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->application().persistentDataPath : std::string();
}

}  // namespace

IAdsProvider& Services::Ads() {
    // A reference to the slot, so the provider made below is stored for later calls.
    auto& p = registry().ads;
    if (!p) p = LocalAdsProvider::Create(DataDir());
    return *p;
}

IAnalyticsProvider& Services::Analytics() {
    auto& p = registry().analytics;
    if (!p) p = std::make_shared<LocalAnalyticsProvider>(DataDir());
    return *p;
}

IGameServicesProvider& Services::GameServices() {
    auto& p = registry().gameServices;
    // The directory is read once, at creation; a later engine with another path does not change
    // it.
    if (!p) p = std::make_shared<LocalGameServicesProvider>(DataDir());
    return *p;
}

IReviewProvider& Services::Review() {
    auto& p = registry().review;
    if (!p) p = std::make_shared<LocalReviewProvider>();
    return *p;
}

// Setting null empties the slot, and the next getter call makes the local provider again.
// References handed out earlier last only as long as the replaced provider.
void Services::SetAds(std::shared_ptr<IAdsProvider> p) { registry().ads = std::move(p); }
void Services::SetAnalytics(std::shared_ptr<IAnalyticsProvider> p) { registry().analytics = std::move(p); }
void Services::SetGameServices(std::shared_ptr<IGameServicesProvider> p) { registry().gameServices = std::move(p); }
void Services::SetReview(std::shared_ptr<IReviewProvider> p) { registry().review = std::move(p); }
void Services::SetTextSource(TextSource source) { registry().text = std::move(source); }

std::string Services::Text(const std::string& key, const std::string& fallback) {
    auto& source = registry().text;
    if (!source) return fallback;
    std::string text = source(key);
    // A source that echoes the key has no entry for it, so "REVIEW_TITLE" coming back unchanged
    // yields the fallback.
    return text.empty() || text == key ? fallback : text;
}

void Services::ResetStatics() { registry() = Registry{}; }

static const engine::StaticReset kReset{"sdk::Services", &Services::ResetStatics, engine::StaticReset::Band::Last};

std::string FormatText(std::string text, const std::string& value) {
    const std::string mark = "{0}";
    // The search resumes behind the inserted value. With "Best: {0}" and the value "{0}", the mark
    // at 6 is replaced and the search goes on from 9; restarting at 6 would never end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

}  // namespace sdk
