/*
 * Keeps an interstitial and a rewarded advert requested ahead of need, and requests a fresh one
 * when the current one closes. Awake fetches the unit ids and must come before Start, whose loads
 * read them. Loading either kind drops the old advert and its subscriptions, creates another,
 * subscribes and only then asks it to load. A reward callback waits in _rewardedCallback from
 * ShowRewarded until the reward is earned.
 */
#include "services/AdsHelper.h"

#include <cmath>

#include "core/DebugSwitches.h"
#include "core/Messenger.h"
#include "core/SceneName.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/Services.h"
#include "services/AnalyticsUtils.h"

namespace {

// The device's local date-time to the millisecond (rounded, so that a clock set to 30.001 s reads so).
engine::DateTime LocalNow(engine::Engine& e) {
    double s = e.clock().UtcNowSeconds() + e.clock().LocalOffsetSeconds();
    double whole = std::floor(s);
    // Rounding can reach a full second: a fraction of 0.9996 gives 1000, which is carried over as
    // 0 ms of the next second.
    long ms = std::lround((s - whole) * 1000.0);
    if (ms >= 1000) {
        whole += 1;
        ms -= 1000;
    }
    return engine::DateTime::FromUnixSeconds(int64_t(whole), int(ms));
}

double SecondsBetween(const engine::DateTime& from, const engine::DateTime& to) {
    return double(to.ToUnixSeconds() - from.ToUnixSeconds()) + (to.millisecond - from.millisecond) / 1000.0;
}

}  // namespace

void AdsHelper::Awake() {
    sdk::AdUnitIds units = sdk::Services::Ads().ProductionUnitIds();
    interstitialID = units.interstitial;
    rewardedID = units.rewarded;
    bannerID = units.banner;
}

void AdsHelper::Start() {
    // The adverts are requested at once; the SDK queues them until it has finished initialising.
    sdk::Services::Ads().Initialize([] {});
    LoadInterstial();
    LoadRewarded();
}

bool AdsHelper::IsTestAds() const {
    // The developer switches sit beside the adapter on the service context's object.
    DebugSwitches* debug = GetComponent<DebugSwitches>();
    // Without the switches component the production ids are used.
    return debug && debug->IsTestAds();
}

std::string AdsHelper::GetInterstitialID() const { return IsTestAds() ? testInterstitialID : interstitialID; }
std::string AdsHelper::GetRewardedID() const { return IsTestAds() ? testRewardedID : rewardedID; }
std::string AdsHelper::GetBannerID() const { return IsTestAds() ? testBannerID : bannerID; }

void AdsHelper::LoadInterstial() {
    if (_interstitial) _interstitial->Destroy();
    _interstitialEvents.clear();
    _interstitial = sdk::Services::Ads().CreateInterstitial(GetInterstitialID());
    // Subscribed before Load, so that an advert which answers at once is still heard.
    _interstitialEvents.push_back(_interstitial->OnAdLoaded.Connect([this] { HandleOnLoadedInterstitial(); }));
    _interstitialEvents.push_back(_interstitial->OnAdClosed.Connect([this] { HandleOnClosedInterstitial(); }));
    _interstitial->Load();
}

void AdsHelper::LoadRewarded() {
    if (_rewarded) _rewarded->Destroy();
    _rewardedEvents.clear();
    _rewarded = sdk::Services::Ads().CreateRewarded(GetRewardedID());
    _rewardedEvents.push_back(_rewarded->OnUserEarnedReward.Connect([this] { HandleOnUserEarnedReward(); }));
    _rewardedEvents.push_back(_rewarded->OnAdClosed.Connect([this] { HandleOnUserClosedReward(); }));
    _rewardedEvents.push_back(_rewarded->OnAdLoaded.Connect([this] { HandleOnLoadedReward(); }));
    _rewardedEvents.push_back(_rewarded->OnAdFailedToLoad.Connect(
        [this](const std::string& reason) { HandleOnAdFailedToLoadRewarded(reason); }));
    _rewarded->Load();
}

void AdsHelper::LoadBanner() {
    if (_bannerView) _bannerView->Destroy();
    _bannerView = sdk::Services::Ads().CreateBanner(GetBannerID(), sdk::AdSize{}, sdk::AdPosition::Bottom);
    _bannerView->Load();
}

bool AdsHelper::IsInterstitialLoaded() { return _interstitial && _interstitial->IsLoaded(); }
bool AdsHelper::isRewardedLoaded() { return _rewarded && _rewarded->IsLoaded(); }

void AdsHelper::ShowInterstitial() {
    if (IsInterstitialLoaded())
        _interstitial->Show();
    else
        LoadInterstial();
}

void AdsHelper::ShowInterstitialPeriodic() {
    double sinceLast = SecondsBetween(_lastInterstitialTime, LocalNow(engine()));
    // Exactly 30 s is not yet enough. Until the first close the last time is in year 1, so the
    // test passes.
    if (!(sinceLast > double(_interstitialPeriod))) return;
    // Tested here as well, so that the event below is logged only when an advert was told to show,
    // and not when ShowInterstitial would merely start a load.
    if (!IsInterstitialLoaded()) return;
    ShowInterstitial();
    AnalyticsUtils::LogEvent("ShowInterstitialPeriodic", "SCENE", SceneEnumName(CurrentScene::Get()));
}

// With no advert ready the callback is dropped, not kept for later: the call only starts a new
// load, and the caller has to ask again.
void AdsHelper::ShowRewarded(std::function<void()> callback) {
    if (!isRewardedLoaded()) {
        LoadRewarded();
        return;
    }
    _rewardedCallback = std::move(callback);
    _rewarded->Show();
}

void AdsHelper::HandleOnLoadedInterstitial() {}

void AdsHelper::HandleOnClosedInterstitial() {
    LoadInterstial();
    // The period runs from the close, so the time spent looking at the advert does not count
    // towards it.
    _lastInterstitialTime = LocalNow(engine());
}

void AdsHelper::HandleOnUserEarnedReward() {
    // Cleared before it runs, so that a second notification for the same advert finds nothing to run.
    std::function<void()> reward = std::move(_rewardedCallback);
    _rewardedCallback = nullptr;
    if (reward) reward();
}

void AdsHelper::HandleOnUserClosedReward() { LoadRewarded(); }

void AdsHelper::HandleOnLoadedReward() {
    Messenger::Broadcast(MessengerKeys::AdRewardedLoaded);
    engine::Debug::Log("!! AD HandleOn LOADED Reward");
}

void AdsHelper::HandleOnAdFailedToLoadRewarded(const std::string&) {
    engine::Debug::Log("!! AD HandleOn FAILED to load Reward");
    Messenger::Broadcast(MessengerKeys::AdRewardedFailedLoad);
    // The pause keeps a lasting failure, such as a missing connection, from turning into a tight
    // loop of requests.
    Invoke([this] { LoadRewarded(); }, 10.0f);
}
