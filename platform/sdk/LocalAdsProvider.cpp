/*
 * Simulates adverts inside the running engine. An advert object holds its own state and passes
 * Load and Show to the provider, which answers loads through dispatcher calls and keeps at most
 * one full-screen advert in showing_. A per-frame ticker counts that advert down when it ends by
 * itself, while the overlay, the script commands and the public close and finish calls can end it
 * sooner; these paths meet in End. Results come back as signals raised from the engine's frame, so
 * Show has no effect until a load has been answered with success.
 */
#include "platform/sdk/LocalAdsProvider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/Dispatcher.h"

namespace sdk {

namespace {

const char* KindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::Banner:
            return "banner";
    }
    return "advert";
}

// Runs `fn` from the engine's frame, and not at all when there is no engine to run it.
void Deliver(std::function<void()> fn, float afterSeconds = 0) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    if (afterSeconds > 0)
        Dispatcher::Of(*e).PostAfter(afterSeconds, std::move(fn));
    else
        Dispatcher::Of(*e).Post(std::move(fn));
}

void Info(const std::string& text) { engine::Debug::Log(text); }

}  // namespace

// Must be owned by a shared_ptr, since pending loads and raises keep the advert alive through one.
// The provider is held weakly, so an advert that outlives it ignores Load and Show.
class LocalAd : public IAd, public std::enable_shared_from_this<LocalAd> {
public:
    // Loading leads to Loaded, or back to Idle when the load fails. Spent follows a full-screen
    // showing, and since only Loaded passes IsLoaded, the advert needs a new Load before it can
    // show again.
    enum class State { Idle, Loading, Loaded, Showing, Spent };

    LocalAd(std::weak_ptr<LocalAdsProvider> owner, AdKind kind, std::string unitId)
        : owner_(std::move(owner)), kind_(kind), unitId_(std::move(unitId)) {}

    AdKind kind() const override { return kind_; }
    const std::string& unitId() const override { return unitId_; }
    void Load() override {
        if (auto o = owner_.lock(); o && !destroyed_) o->StartLoad(shared_from_this());
    }
    bool IsLoaded() const override { return state_ == State::Loaded && !destroyed_; }
    void Show() override {
        if (auto o = owner_.lock(); o && IsLoaded()) o->Show(shared_from_this());
    }
    void Destroy() override { destroyed_ = true; }

    // Each raise happens later, from the frame, and only while the advert has not been destroyed.
    void Raise(engine::Signal<>& signal) {
        // The signal is captured by reference, which stays valid because the signals raised here
        // are members of the advert that self keeps alive.
        Deliver([self = shared_from_this(), &signal] {
            if (!self->destroyed_) signal.Emit();
        });
    }

    State state_ = State::Idle;
    int loadNumber_ = 0;  // a newer load makes an older one's result void
    bool destroyed_ = false;

private:
    std::weak_ptr<LocalAdsProvider> owner_;
    AdKind kind_;
    std::string unitId_;
};

std::shared_ptr<LocalAdsProvider> LocalAdsProvider::Create(const std::string& dataDir) {
    LoadedAdsSettings loaded = LoadAdsSettings(dataDir);
    for (const std::string& p : loaded.problems) engine::Debug::LogError(std::string("ads.json: ") + p);
    return Create(std::move(loaded.settings));
}

std::shared_ptr<LocalAdsProvider> LocalAdsProvider::Create(LocalAdsSettings settings) {
    return std::make_shared<LocalAdsProvider>(std::move(settings));
}

void LocalAdsProvider::Initialize(std::function<void()> onComplete) {
    if (engine::Engine* e = engine::Engine::Current()) InstallCommands(*e);
    if (onComplete) Deliver(std::move(onComplete));
}

void LocalAdsProvider::InstallCommands(engine::Engine& engine) {
    auto& slot = engine.application().serviceCommand;
    std::weak_ptr<LocalAdsProvider> self = weak_from_this();
    // The previous handler is copied into next before the slot is overwritten, which forms a
    // chain. While this provider lives, the advert commands stop here even if nothing is showing;
    // other commands go on to next, as the advert commands do once the provider is gone.
    slot = [self, next = slot](const std::string& command, std::string* error) {
        if (command == "ad-close" || command == "ad-finish") {
            if (auto p = self.lock()) return p->HandleCommand(command, error);
        }
        if (next) return next(command, error);
        if (error) *error = command + ": no advert is showing";
        return false;
    };
}

std::shared_ptr<LocalAd> LocalAdsProvider::Make(AdKind kind, const std::string& unitId) {
    return std::make_shared<LocalAd>(weak_from_this(), kind, unitId);
}

std::shared_ptr<IAd> LocalAdsProvider::CreateInterstitial(const std::string& unitId) {
    return Make(AdKind::Interstitial, unitId);
}
std::shared_ptr<IAd> LocalAdsProvider::CreateRewarded(const std::string& unitId) {
    return Make(AdKind::Rewarded, unitId);
}
std::shared_ptr<IAd> LocalAdsProvider::CreateBanner(const std::string& unitId, AdSize, AdPosition) {
    return Make(AdKind::Banner, unitId);
}

void LocalAdsProvider::StartLoad(const std::shared_ptr<LocalAd>& ad) {
    if (ad->state_ == LocalAd::State::Showing) return;
    ad->state_ = LocalAd::State::Loading;
    // With two quick Load calls the numbers are 1 and 2: the first answer finds loadNumber_ at 2
    // and returns, so only the second changes the state or raises a signal.
    const int number = ++ad->loadNumber_;
    Deliver(
        [ad, number, rate = settings_.failureRate] {
            if (ad->destroyed_ || ad->loadNumber_ != number) return;
            engine::Engine* e = engine::Engine::Current();
            // Only a rate strictly between the ends draws a number, so that the default keeps the game's
            // random sequence exactly as it would be without adverts.
            bool fails = ad->unitId().empty() || rate >= 1.0f || (rate > 0.0f && e && e->random().value() < rate);
            // With a rate of 0.25, a draw of 0.1 fails and one of 0.6 loads. An empty unit id
            // fails whatever the rate, without a draw.
            if (fails) {
                ad->state_ = LocalAd::State::Idle;
                if (!ad->destroyed_) ad->OnAdFailedToLoad.Emit(ad->unitId().empty() ? "Invalid unit id" : "No fill");
                return;
            }
            ad->state_ = LocalAd::State::Loaded;
            ad->OnAdLoaded.Emit();
        },
        // A zero load time still answers from a later frame, never inside Load.
        std::max(settings_.loadSeconds, 0.0f));
}

void LocalAdsProvider::Show(const std::shared_ptr<LocalAd>& ad) {
    if (showing_) return;  // one full-screen advert at a time
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    ad->state_ = LocalAd::State::Showing;
    // A banner takes no full-screen slot: it gets no overlay, ticker or countdown, and showing_
    // stays empty for another advert.
    if (ad->kind() == AdKind::Banner) {
        Info("Advert: banner shown");
        return;
    }
    const bool headless = e->application().headless;
    showing_ = std::make_shared<Showing>();
    showing_->ad = ad;
    showing_->remaining = ad->kind() == AdKind::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
    // An interstitial in a window stays until the player closes it; with no window nobody can.
    showing_->endsByItself = ad->kind() == AdKind::Rewarded || headless;
    if (!headless) {
        // The overlay belongs to showing_, which belongs to the provider, so a strong pointer in
        // its callback could keep all three alive in a ring.
        std::weak_ptr<LocalAdsProvider> self = weak_from_this();
        showing_->overlay = AdOverlay::Open(*e, ad->kind(), [self] {
            if (auto p = self.lock()) p->CloseShowing();
        });
        showing_->overlay->SetRemaining(showing_->remaining);
    }
    std::weak_ptr<LocalAdsProvider> self = weak_from_this();
    Dispatcher::Of(*e).AddTicker(showing_, [self](float dt) {
        if (auto p = self.lock()) p->Tick(dt);
    });
    Info(std::string("Advert: ") + KindName(ad->kind()) + " shown");
}

// Answers Interstitial when nothing is showing, so ask IsShowing first.
AdKind LocalAdsProvider::ShowingKind() const { return showing_ ? showing_->ad->kind() : AdKind::Interstitial; }

float LocalAdsProvider::ShowingRemaining() const { return showing_ ? std::max(showing_->remaining, 0.0f) : 0.0f; }

// An interstitial in a window does not count down and keeps its starting value in remaining. With
// 0.5 seconds left, a tick of 0.6 takes remaining below zero, the overlay is given 0, and
// End(true) runs in the same tick.
void LocalAdsProvider::Tick(float dt) {
    if (!showing_ || !showing_->endsByItself) return;
    showing_->remaining -= dt;
    if (showing_->overlay) showing_->overlay->SetRemaining(std::max(showing_->remaining, 0.0f));
    if (showing_->remaining <= 0) End(true);
}

void LocalAdsProvider::CloseShowing() {
    if (showing_) End(false);
}

void LocalAdsProvider::FinishShowing() {
    if (showing_) End(true);
}

void LocalAdsProvider::End(bool ranToEnd) {
    // Needs a showing advert, which the callers check. Emptying showing_ first frees the slot
    // before the posted signals run, so a handler for OnAdClosed can show the next advert. The
    // local pointer keeps the ending advert and its overlay alive until End returns.
    std::shared_ptr<Showing> ending = std::move(showing_);
    std::shared_ptr<LocalAd> ad = ending->ad;
    ad->state_ = LocalAd::State::Spent;
    const bool rewarded = ranToEnd && ad->kind() == AdKind::Rewarded;
    if (rewarded) ad->Raise(ad->OnUserEarnedReward);
    ad->Raise(ad->OnAdClosed);
    Info(std::string("Advert: ") + KindName(ad->kind()) +
         (rewarded   ? " closed, reward earned"
          : ranToEnd ? " closed at its end"
                     : " closed before its end"));
}

bool LocalAdsProvider::HandleCommand(const std::string& command, std::string* error) {
    if (command != "ad-close" && command != "ad-finish") {
        if (error) *error = command + ": not an advert command";
        return false;
    }
    if (!showing_) {
        if (error) *error = command + ": no advert is showing";
        return false;
    }
    if (command == "ad-close")
        CloseShowing();
    else
        FinishShowing();
    return true;
}

}  // namespace sdk
