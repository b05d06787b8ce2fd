/*
 * Runs the collector screen: Start wires the buttons, fills the bar and the texts, and hides the
 * doubled take when no advert is ready. Both ways of taking read the stash, add it to
 * GameManager's coins and only then reset the collector; the doubled one does so in the advert's
 * reward callback. The two review routes meet in GetRewardForReview, where a stored flag limits
 * the payment to one. While the screen is enabled, advert messages decide whether the doubled take
 * can be seen and pressed.
 */
#include "collectors/screen/CoinsCollectorUIController.h"

#include <vector>

#include "audio/AudioManager.h"
#include "collectors/CoinsCollector.h"
#include "collectors/screen/CoinsBar.h"
#include "collectors/screen/CoinsCollectorPowerUpView.h"
#include "context/Context.h"
#include "context/Store.h"
#include "core/Messenger.h"
#include "core/Saturate.h"
#include "gameplay/GameManager.h"
#include "localization/Lang.h"
#include "persistence/CONS.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "services/AnalyticsUtils.h"
#include "services/IAdsHelper.h"
#include "services/InAppReviewHelper.h"
#include "ui/widgets/SlideUpView.h"

using engine::Debug;

engine::Ref<CoinsCollectorUIController> CoinsCollectorUIController::_instance;
static const engine::StaticReset kReset{"CoinsCollectorUIController", &CoinsCollectorUIController::ResetStatics};

namespace {

// Takes a pointer to a clip member rather than a clip, so the clip is looked up only once an
// AudioManager is known to exist; without one the call is silent.
void Play(engine::AudioClipPtr AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->*clip, 1.0f);
}

// Without a Lang instance the key itself becomes the visible text.
std::string Translation(const std::string& key, bool upper) {
    if (!Lang::Instance) return key;
    return upper ? Lang::Instance->GetTranslationUpper(key) : Lang::Instance->GetTranslation(key);
}

bool RewardedLoaded() {
    IAdsHelper* ads = Context::adsHelper();
    return ads && ads->isRewardedLoaded();
}

}  // namespace

void CoinsCollectorUIController::Awake() { _instance = this; }

void CoinsCollectorUIController::OnDestroy() {
    // Awake lets a later controller take the slot over, so an older one destroyed afterwards must
    // leave it alone.
    if (_instance.get() == this) _instance.reset();
}

void CoinsCollectorUIController::OnEnable() {
    Messenger::AddListener(MessengerKeys::AdRewardedLoaded, this, &CoinsCollectorUIController::AdRewardedLoadedHandler);
    Messenger::AddListener(MessengerKeys::AdRewardedFailedLoad, this,
                           &CoinsCollectorUIController::AdRewardedFailedLoad);
}

void CoinsCollectorUIController::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::AdRewardedLoaded, this,
                              &CoinsCollectorUIController::AdRewardedLoadedHandler);
    Messenger::RemoveListener(MessengerKeys::AdRewardedFailedLoad, this,
                              &CoinsCollectorUIController::AdRewardedFailedLoad);
}

void CoinsCollectorUIController::Wire(engine::Ref<engine::Button>& button,
                                      void (CoinsCollectorUIController::*handler)()) {
    if (!button) return;
    // The listener holds a Ref instead of a bare this and tests it at every click, so a click that
    // finds the controller gone does nothing.
    engine::Ref<CoinsCollectorUIController> self = this;
    button->onClick.AddListener([self, handler] {
        if (CoinsCollectorUIController* c = self.get()) (c->*handler)();
    });
}

void CoinsCollectorUIController::Start() {
    Wire(takeButton, &CoinsCollectorUIController::OnTakeButton);
    Wire(takeX2Button, &CoinsCollectorUIController::OnTakeX2Button);
    Wire(_buttonReview, &CoinsCollectorUIController::OnReviewButton);
    Wire(_buttonSlideUp, &CoinsCollectorUIController::ShowCoinsCollectorUpgradeView);

    CoinsCollector* collector = CoinsCollector::Instance.get();
    CoinsBar* bar = CoinsBar::Instance();
    // The buttons are already wired at this point, so without a collector or bar they still
    // respond; what is skipped is the bar, the texts and the first advert check.
    if (!collector || !bar) {
        Debug::LogError("No CoinsCollector.Instance or CoinsBar.Instance");
        return;
    }
    bar->SetCurrentAndMaxPointsDash(collector->GetCoins(), collector->GetMaxCoinsCapacity());
    SetGoldPerMinuteText(collector->GetCoinsPerMinute());
    if (_buttonTakeText) _buttonTakeText->text = Translation("buttonTake", true);
    if (_buttonTakeX2Text) _buttonTakeX2Text->text = Translation("buttonTakeX2", true);
    if (_buttonReviewText) _buttonReviewText->text = Translation("buttonReview", true);
    // This covers an advert that is not ready yet; AdRewardedLoadedHandler brings the button back
    // when one arrives.
    if (!RewardedLoaded()) HideTakeX2Button();
}

void CoinsCollectorUIController::SetGoldPerMinuteText(int value) {
    if (_goldPerMinuteText)
        _goldPerMinuteText->text = "+" + Lang::Count(value) + " " + Translation("titleGoldPerMinute", false);
}

// Uses no controller members, which lets the reward callback call it without capturing the screen.
// The bar is given the count read back after the reset, not an assumed zero.
void CoinsCollectorUIController::EmptyCollector() {
    if (!CoinsCollector::Instance) return;
    CoinsCollector::Instance->Reset();
    Debug::Log("~~~ CoinsCollector.Instance.Reset() ");
    if (CoinsBar* bar = CoinsBar::Instance()) bar->SetCurrentPointsDash(CoinsCollector::Instance->GetCoins());
}

void CoinsCollectorUIController::ResetCurrentCoins() { EmptyCollector(); }

void CoinsCollectorUIController::OnTakeButton() {
    // The stash has to be read before ResetCurrentCoins. With no collector it counts as 0, and the
    // sound, the event and the review check still follow.
    const int stash = CoinsCollector::Instance ? CoinsCollector::Instance->GetCoins() : 0;
    GameManager::SetCoins(SaturatingAdd(GameManager::Coins(), stash));
    ResetCurrentCoins();
    Play(&AudioManager::powerUpButton);
    AnalyticsUtils::LogEvent("COINS_COLLECTOR_take_x1");
    ShowReviewButton();
}

void CoinsCollectorUIController::OnTakeX2Button() {
    Play(&AudioManager::interfaceClick);
    AnalyticsUtils::LogEvent("AD_COINS_COLLECTOR_take_x2_try_to_get");
    // The stash is read when the reward comes: it may have grown while the advert played. The coins are the
    // player's even if the screen has gone by then.
    _rewardedAction = [] {
        const int stash = CoinsCollector::Instance ? CoinsCollector::Instance->GetCoins() : 0;
        // Doubling in 64 bits keeps the product from overflowing int: a stash of 1,500,000,000
        // gives 3,000,000,000, above the int maximum of 2,147,483,647.
        GameManager::SetCoins(SaturatingAdd(GameManager::Coins(), 2 * int64_t(stash)));
        EmptyCollector();
        Play(&AudioManager::rewardEarned);
        AnalyticsUtils::LogEvent("AD_COINS_COLLECTOR_take_x2_taken");
    };
    if (IAdsHelper* ads = Context::adsHelper())
        ads->ShowRewarded(_rewardedAction);
    else
        Debug::LogError("There is no advertising helper: the doubled take cannot be offered");
}

void CoinsCollectorUIController::ShowReviewButton() {
    // GetRewardForReview sets this flag when it pays, not when the button appears, so the button
    // is offered again after each plain take until the reward has been given.
    const bool shown = Store().GetBool(CONS::IS_REVIEW_BUTTON_SHOWN, false);
    Debug::Log(std::string("@@ isReviewShown: ") + (shown ? "True" : "False") + " => showReview button");
    if (!shown && _buttonReview) _buttonReview->gameObject().SetActive(true);
}

void CoinsCollectorUIController::OnReviewButton() {
    AnalyticsUtils::LogEvent("GOOGLE_REVIEW_try");
    Debug::Log("@@ OnReviewButton click");
    class InAppReviewHelper* review = Context::InAppReviewHelper();
    if (!review) {
        Debug::LogError("There is no in-app review helper");
        return;
    }
    engine::Ref<CoinsCollectorUIController> self = this;
    engine::Ref<class InAppReviewHelper> helper = review;
    review->Show([self, helper] {
        // The callback alone does not prove a review: the helper must still exist and report
        // completion before anything is paid or logged as completed.
        if (!helper || !helper->IsReviewCompleted()) return;
        if (self) self->GetRewardForReview();
        AnalyticsUtils::LogEvent("GOOGLE_REVIEW_completed");
    });
}

void CoinsCollectorUIController::GetRewardForReview() {
    DataHelper& store = Store();
    // Once per player: a second completed flow (or a platform event after the phone's) gives nothing more.
    if (store.GetBool(CONS::IS_REVIEW_BUTTON_SHOWN, false)) {
        Debug::Log("@@ the review reward was already given");
    } else {
        GameManager::SetCoins(SaturatingAdd(GameManager::Coins(), kReviewReward));
        Play(&AudioManager::rewardEarned);
        // Reached from both OnReviewButton and ReviewEvent, the flag must be set in the same
        // branch that pays, or the second route would pay again.
        store.SetBool(CONS::IS_REVIEW_BUTTON_SHOWN, true);
    }
    // The button is hidden on both branches, so one left visible after an earlier payment also
    // goes away.
    if (_buttonReview) _buttonReview->gameObject().SetActive(false);
}

void CoinsCollectorUIController::ReviewEvent(bool sent) {
    Debug::Log(std::string("@@ review event: ") + (sent ? "True" : "False"));
    // A closed review form is only logged; the button stays, so the player can try again.
    if (!sent) {
        AnalyticsUtils::LogEvent("YANDEX_REVIEW_closed");
        return;
    }
    GetRewardForReview();
    AnalyticsUtils::LogEvent("YANDEX_REVIEW_sent");
}

void CoinsCollectorUIController::ShowCoinsCollectorUpgradeView() {
    CoinsCollectorPowerUpView* view = CoinsCollectorPowerUpView::Instance();
    // The panel exists only if CoinsCollectorPowerUpView managed to build it; otherwise the click
    // still sounds and is logged but nothing opens.
    if (view && view->SlideUpViewScript) view->SlideUpViewScript->SlideUp();
    Play(&AudioManager::interfaceClick);
    AnalyticsUtils::LogEvent("COINS_COLLECTOR_open_powerup_screen");
}

void CoinsCollectorUIController::AdRewardedLoadedHandler() {
    Debug::Log("!! AdRewardedLoadedHandler COINS");
    // The message is not taken at its word: the helper is asked again. If it has no advert after
    // all, the button is disabled but not hidden.
    if (!RewardedLoaded()) {
        DisableTakeButton(takeX2Button.get());
        return;
    }
    // Both calls are needed, because the button may have been hidden by a failed load or disabled
    // by the check above.
    ShowTakeX2Button();
    EnableTakeButton(takeX2Button.get());
}

void CoinsCollectorUIController::AdRewardedFailedLoad() {
    Debug::Log("!! AdRewardedFailedLoad COINS");
    HideTakeX2Button();
}

void CoinsCollectorUIController::ShowTakeX2Button() {
    if (takeX2Button) takeX2Button->gameObject().SetActive(true);
}

void CoinsCollectorUIController::HideTakeX2Button() {
    if (takeX2Button) takeX2Button->gameObject().SetActive(false);
}

void CoinsCollectorUIController::EnableTakeButton(engine::Button* button) { SwitchTakeButton(button, true); }
void CoinsCollectorUIController::DisableTakeButton(engine::Button* button) { SwitchTakeButton(button, false); }

// The button's images in hierarchy order: the normal look first, the disabled look second.
void CoinsCollectorUIController::SwitchTakeButton(engine::Button* button, bool on) {
    if (!button) return;
    button->setEnabled(on);
    std::vector<engine::Image*> images = button->gameObject().GetComponentsInChildren<engine::Image>();
    // The two images are switched in opposite directions, so one look shows at a time. A button
    // with a single image just loses it when disabled, and one with none changes only its own
    // state.
    if (images.size() > 0) images[0]->setEnabled(on);
    if (images.size() > 1) images[1]->setEnabled(!on);
}
