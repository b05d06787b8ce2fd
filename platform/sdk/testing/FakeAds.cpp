/*
 * Lets a test drive adverts by hand. Creating one records it in the provider's list, and the test
 * then calls the load, reward and close methods on it. These queue their notifications on the
 * dispatcher.
 */
#include "platform/sdk/testing/FakeAds.h"

#include "platform/engine/Engine.h"
#include "platform/sdk/Dispatcher.h"

namespace sdk::testing {

void FakeAd::Raise(std::function<void()> fn) {
    if (engine::Engine* e = engine::Engine::Current()) Dispatcher::Of(*e).Post(std::move(fn));
}

void FakeAd::Show() {
    // Counted even when nothing is loaded, so a test can see premature calls.
    ++shows;
    if (IsLoaded()) loaded = false;  // an advert is shown once
}

void FakeAd::SucceedLoad() {
    // The captured shared pointer keeps the advert alive until the queued call runs; the advert
    // must therefore be owned by a shared pointer.
    Raise([self = shared_from_this()] {
        // Checked on delivery, so destroying the advert after this was queued still silences it.
        if (self->destroyed) return;
        self->loaded = true;
        self->OnAdLoaded.Emit();
    });
}

void FakeAd::FailLoad(const std::string& reason) {
    Raise([self = shared_from_this(), reason] {
        if (!self->destroyed) self->OnAdFailedToLoad.Emit(reason);
    });
}

void FakeAd::EarnReward() {
    Raise([self = shared_from_this()] {
        if (!self->destroyed) self->OnUserEarnedReward.Emit();
    });
}

void FakeAd::Close() {
    Raise([self = shared_from_this()] {
        if (!self->destroyed) self->OnAdClosed.Emit();
    });
}

void FakeAdsProvider::Initialize(std::function<void()> onComplete) {
    ++initializeCalls;
    if (!onComplete) return;
    if (engine::Engine* e = engine::Engine::Current()) Dispatcher::Of(*e).Post(std::move(onComplete));
}

std::shared_ptr<IAd> FakeAdsProvider::CreateInterstitial(const std::string& unitId) {
    // The list and the caller share ownership of the advert.
    return created.emplace_back(std::make_shared<FakeAd>(AdKind::Interstitial, unitId));
}

std::shared_ptr<IAd> FakeAdsProvider::CreateRewarded(const std::string& unitId) {
    return created.emplace_back(std::make_shared<FakeAd>(AdKind::Rewarded, unitId));
}

// Size and position are ignored.
std::shared_ptr<IAd> FakeAdsProvider::CreateBanner(const std::string& unitId, AdSize, AdPosition) {
    return created.emplace_back(std::make_shared<FakeAd>(AdKind::Banner, unitId));
}

// Searches from the newest back; the list still owns the result.
FakeAd* FakeAdsProvider::Last(AdKind kind) const {
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        if ((*it)->kind() == kind) return it->get();
    return nullptr;
}

size_t FakeAdsProvider::Count(AdKind kind) const {
    size_t n = 0;
    for (auto& a : created) n += a->kind() == kind;
    return n;
}

}  // namespace sdk::testing
