/*
 * Runs the tap power panel: its slide, its four coin purchases and its advert bonus. Start builds
 * the rows from the saved flags and hooks the buttons; after that, coin messages refresh the looks
 * of the rows, advert messages show or hide the advert section, and Update reopens the advert
 * button when the waiting period is over. The advert path goes from ShowRewardedAd through the
 * adverts helper to OnRewardEarned, which adds the power and stamps
 * GameManager::LastRewardedAdPowerUpView, the time the waiting period is measured from.
 */
#include "shop/PowerUpView.h"

#include <cmath>
#include <string>

#include "context/Context.h"
#include "context/Store.h"
#include "core/Messenger.h"
#include "core/Saturate.h"
#include "gameplay/EggHelper.h"
#include "gameplay/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "services/AnalyticsUtils.h"
#include "services/IAdsHelper.h"
#include "shop/ShopUtils.h"

using engine::Debug;

engine::Ref<PowerUpView> PowerUpView::Instance;
static const engine::StaticReset kReset{"PowerUpView", &PowerUpView::ResetStatics};

namespace {

// The device's local date-time to the millisecond, as the advert waiting periods measure it.
engine::DateTime LocalNow(engine::Engine& e) {
    const double s = e.clock().UtcNowSeconds() + e.clock().LocalOffsetSeconds();
    double whole = std::floor(s);
    // Rounding can reach a full second: a fraction of 0.9997 gives 1000 ms, which must be carried
    // into the seconds because milliseconds run from 0 to 999.
    long ms = std::lround((s - whole) * 1000.0);
    if (ms >= 1000) {
        whole += 1;
        ms -= 1000;
    }
    return engine::DateTime::FromUnixSeconds(int64_t(whole), int(ms));
}

double SecondsBetween(const engine::DateTime& from, const engine::DateTime& to) {
    // The millisecond part may be negative and still comes out right: from 10 s 900 ms to 12 s 100
    // ms is 2 + (100 - 900) / 1000.0 = 1.2 seconds.
    return double(to.ToUnixSeconds() - from.ToUnixSeconds()) + (to.millisecond - from.millisecond) / 1000.0;
}

engine::GameObject* SecondChild(engine::GameObject* obj) {
    // Gives null for a missing object or one with fewer than two children, which the callers pass
    // on or test for.
    if (!obj || obj->transform().childCount() < 2) return nullptr;
    return &obj->transform().GetChild(1)->gameObject();
}

}  // namespace

void PowerUpView::Awake() {
    // A second panel removes its whole game object and leaves Instance pointing to the first.
    if (Instance && Instance.get() != this) {
        Debug::LogError("Multiple instances of PowerUpView detected!");
        engine().Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void PowerUpView::OnDestroy() {
    // Only the registered panel clears the reference; a duplicate being destroyed must not.
    if (Instance.get() == this) Instance.reset();
}

void PowerUpView::OnEnable() {
    Messenger::AddListener(MessengerKeys::AdRewardedLoaded, this, &PowerUpView::AdRewardedLoadedHandler);
    Messenger::AddListener(MessengerKeys::AdRewardedFailedLoad, this, &PowerUpView::AdRewardedFailedLoad);
    Messenger::AddListener(MessengerKeys::UpdateCoinsCounterUI, this, &PowerUpView::CheckPowerUpButtonsAccessability);
}

void PowerUpView::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::AdRewardedLoaded, this, &PowerUpView::AdRewardedLoadedHandler);
    Messenger::RemoveListener(MessengerKeys::AdRewardedFailedLoad, this, &PowerUpView::AdRewardedFailedLoad);
    Messenger::RemoveListener(MessengerKeys::UpdateCoinsCounterUI, this,
                              &PowerUpView::CheckPowerUpButtonsAccessability);
}

void PowerUpView::Start() {
    Debug::Log("=>START: PowerUpScreen");
    _gameManager = GameManager::Instance;
    // Without a GameManager the set-up stops here: no rows are built and none of the buttons gets
    // a listener.
    if (!_gameManager) {
        Debug::Log("No GameManager.Instance found");
        return;
    }
    animator = GetComponent<engine::Animator>();
    // The listeners hold a Ref instead of a bare this, so a click that comes after the panel is
    // destroyed finds it empty and does nothing.
    engine::Ref<PowerUpView> self = this;
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self) self->SlideDown();
        });
    if (openPowerUpsButton)
        openPowerUpsButton->onClick.AddListener([self] {
            if (self) self->SlideUp();
        });
    BuildPowerUpButtons();
    for (engine::GameObject* wrapper :
         {powerUpButton1.get(), powerUpButton2.get(), powerUpButton3.get(), powerUpButton4.get()})
        PowerUpButton::DisablePowerUpButton(SecondChild(wrapper));
    _rewardedAdButton = GetRewardedAdButton();
    if (_rewardedAdButton)
        if (auto* button = _rewardedAdButton->GetComponent<engine::Button>())
            button->onClick.AddListener([self] {
                if (self) self->ShowRewardedAd();
            });
    IAdsHelper* ads = Context::adsHelper();
    // The present state is asked for because a load message sent before this panel was listening
    // would have been missed. AdRewardedLoadedHandler shows the section again when an advert
    // arrives.
    if (!ads || !ads->isRewardedLoaded()) DisableRewardedAdSection();
    CheckPowerUpButtonsAccessability();
    CheckPowerUpButtonsForAlreadyBought();
    SetLanguage();
}

void PowerUpView::BuildPowerUpButtons() {
    struct Row {
        TAP_POWER_TYPE type;
        int value, price;
        engine::GameObject* wrapper;
    };
    const Row rows[] = {{TAP_POWER_TYPE::TAP_POWER_1, tapPower1, tapPowerPrice1, powerUpButton1.get()},
                        {TAP_POWER_TYPE::TAP_POWER_2, tapPower2, tapPowerPrice2, powerUpButton2.get()},
                        {TAP_POWER_TYPE::TAP_POWER_3, tapPower3, tapPowerPrice3, powerUpButton3.get()},
                        {TAP_POWER_TYPE::TAP_POWER_4, tapPower4, tapPowerPrice4, powerUpButton4.get()}};
    // Clearing the list destroys the old rows and their alive tokens, so click triggers they left
    // on the scene's buttons no longer call in.
    _powerUpButtons.clear();
    for (const Row& row : rows) {
        if (!row.wrapper) {
            Debug::LogError(std::string("The power-up ") + TapPowerTypeName(row.type) + " has no wrapper");
            continue;
        }
        // A kind with no saved flag counts as 0, not bought.
        const int bought = Store().GetInt(TapPowerTypeName(row.type)).value_or(0);
        // Each row lives on the heap because its click trigger keeps its address; stored by value,
        // the rows would move as the vector grew.
        _powerUpButtons.push_back(
            std::make_unique<PowerUpButton>(row.type, row.value, row.price, *row.wrapper, bought));
    }
}

void PowerUpView::CheckPowerUpButtonsAccessability() {
    const int coins = GameManager::Coins();
    for (const auto& p : _powerUpButtons) {
        // A bought row stays disabled however many coins there are. For an unbought row at price
        // 200, 200 coins still show the disabled look and 201 the normal one.
        if (!p->isEnoughCoinsToBuy(coins) || p->GetBought() != 0)
            PowerUpButton::DisablePowerUpButton(p->GetButton());
        else
            PowerUpButton::EnablePowerUpButton(p->GetButton());
    }
}

void PowerUpView::CheckPowerUpButtonsForAlreadyBought() {
    // The rows already have the disabled look from the check before this one in Start; only the
    // bought text arrives later.
    for (const auto& p : _powerUpButtons)
        if (p->GetBought() > 0) StartCoroutine(ShowBoughtAfterASecond(p->GetButton()));
}

engine::Routine PowerUpView::ShowBoughtAfterASecond(engine::Ref<engine::GameObject> button) {
    co_await engine::WaitForSeconds{1.0f};
    // The button may have been destroyed during the wait, so the reference is tested again before
    // use.
    if (button) PowerUpButton::ChangeViewToAlreadyBought(button.get());
}

void PowerUpView::Update() {
    CheckRewardedAdTimeToActive();
    if (sleepWhenHidden) _sleep.Update(gameObject(), animator.get());
}

void PowerUpView::CheckRewardedAdTimeToActive() {
    if (!_rewardedAdButton) return;
    auto* button = _rewardedAdButton->GetComponent<engine::Button>();
    if (!button) return;
    // Recomputed on each Update, so a value set elsewhere lasts only until the next one. The
    // comparison is strict: with a period of 10, exactly 10.0 seconds still leaves the button off
    // and 10.001 turns it on.
    button->interactable =
        SecondsBetween(GameManager::LastRewardedAdPowerUpView, LocalNow(engine())) > double(_rewardedAdPeroid);
}

bool PowerUpView::ShowRewardedAd() {
    Debug::Log("@@@ *PowerUpView* ShowRewardedAd(): ");
    shop::PlayClip(&AudioManager::interfaceClick);
    AnalyticsUtils::LogEvent("AD_power_up_try_to_get");
    engine::Ref<PowerUpView> self = this;
    // The reward is left entirely to this action, so merely opening the advert neither adds power
    // nor starts the waiting period. The Ref covers a panel destroyed while the advert is showing.
    _rewardedAction = [self] {
        if (self) self->OnRewardEarned();
    };
    if (IAdsHelper* ads = Context::adsHelper())
        ads->ShowRewarded(_rewardedAction);
    else
        Debug::LogError("No adsHelper found");
    return true;
}

void PowerUpView::OnRewardEarned() {
    // Without a GameManager the bonus is 0, but the sound, the event and the new waiting period
    // still follow.
    const int bonus = _gameManager ? _gameManager->PowerUpAdButtonPower() : 0;
    GameManager::SetTapPower(SaturatingAdd(bonus, GameManager::TapPower()));
    shop::PlayClip(&AudioManager::rewardEarned);
    AnalyticsUtils::LogEvent("AD_power_up_taken");
    AudioManager* audio = AudioManager::Instance();
    // A missing AudioManager makes isMusic false, which also guards the call through audio below.
    const bool isMusic = audio && audio->isMusic;
    Debug::Log(std::string("AudioManager.Instance.isMusic ") + shop::BoolText(isMusic));
    if (isMusic) audio->OnAllMusicSounds();
    // The waiting period starts when the reward is earned, not when the advert is opened.
    GameManager::LastRewardedAdPowerUpView = LocalNow(engine());
    if (_rewardedAdButton)
        if (auto* button = _rewardedAdButton->GetComponent<engine::Button>()) button->interactable = false;
}

void PowerUpView::SetLanguage() {
    const std::string title = shop::Translate("titlePowerUp");
    // Both labels carry the same title, so they must change together.
    if (_titlePowerUp) _titlePowerUp->text = title;
    if (_titlePowerFront) _titlePowerFront->text = title;
}

engine::GameObject* PowerUpView::GetRewardedAdButton() const { return SecondChild(powerUpButtonAd.get()); }

void PowerUpView::EnableRewardedAdSection() {
    // The change goes through _sleep and not straight to the object, because sleeping also
    // switches the rows' activity and the advert section has to come back in the right state.
    if (powerUpButtonAd) _sleep.SetPartActive(*powerUpButtonAd, true);
}

void PowerUpView::DisableRewardedAdSection() {
    if (powerUpButtonAd) _sleep.SetPartActive(*powerUpButtonAd, false);
}

void PowerUpView::AdRewardedLoadedHandler() {
    // Looked up again because listening begins in OnEnable, so this message can arrive before
    // Start has found the button.
    _rewardedAdButton = GetRewardedAdButton();
    Debug::Log("!! AdRewardedLoadedHandler POWERUPS: " + shop::TextForm(_rewardedAdButton.get()));
    IAdsHelper* ads = Context::adsHelper();
    // The message alone is not enough: the helper must confirm the advert. If it doesn't, only the
    // button's look is disabled and the section stays shown or hidden as it was.
    if (!ads || !ads->isRewardedLoaded()) {
        PowerUpButton::DisablePowerUpButton(_rewardedAdButton.get());
        return;
    }
    EnableRewardedAdSection();
    PowerUpButton::EnablePowerUpButton(_rewardedAdButton.get());
}

void PowerUpView::AdRewardedFailedLoad() {
    Debug::Log("!! AdRewardedFailedLoad POWERUPS: " + shop::TextForm(_rewardedAdButton.get()));
    // Hides the whole section, not just the button; a later load message that the helper confirms
    // brings it back.
    DisableRewardedAdSection();
}

void PowerUpView::SlideUp() {
    // The panel must be awake before its animator is told to show it.
    _sleep.Wake();
    if (animator) animator->SetBool("Show", true);
    EggHelper::AllowTappingOnCurrentEgg(false);
    EggHelper::AllowTappingOnCurrentDragon(false);
    shop::PlayClip(&AudioManager::interfaceClick);
    AnalyticsUtils::LogEvent("MAIN_open_powerup_screen");
}

void PowerUpView::SlideDown() {
    // Sleep isn't started here because the panel still has to slide out; Update passes the
    // animator to _sleep, which takes it from there.
    if (animator) animator->SetBool("Show", false);
    // Lifts the blocks set in SlideUp; without these two calls the egg and the dragon would go on
    // ignoring taps after the panel closed.
    EggHelper::AllowTappingOnCurrentEgg(true);
    EggHelper::AllowTappingOnCurrentDragon(true);
    shop::PlayClip(&AudioManager::interfaceClick);
}
