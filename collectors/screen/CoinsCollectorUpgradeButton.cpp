/*
 * Sells one collector upgrade and gates it by balance, saved purchase, loaded advert and waiting
 * time. A click that passes the checks in OnPointerClick reaches GiveTheUpgrade, which raises the
 * collector at once for the diamond kinds, but for the advert kinds only hands the ad helper a
 * callback that later pays and raises it. The waiting period rests on reward times kept in
 * GameManager, which Update compares with the clock. The id, kind, value and price must be set
 * before Start, which draws the look from them.
 */
#include "collectors/screen/CoinsCollectorUpgradeButton.h"

#include <functional>

#include "audio/AudioManager.h"
#include "collectors/CoinsCollector.h"
#include "collectors/DiamondsCollector.h"
#include "collectors/screen/CoinsBar.h"
#include "collectors/screen/CoinsCollectorUIController.h"
#include "context/Context.h"
#include "context/Store.h"
#include "core/Messenger.h"
#include "gameplay/GameManager.h"
#include "localization/Lang.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "services/AnalyticsUtils.h"
#include "services/IAdsHelper.h"

using engine::Debug;

namespace {

void Play(engine::AudioClipPtr AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->*clip, 1.0f);
}

bool RewardedLoaded() {
    IAdsHelper* ads = Context::adsHelper();
    return ads && ads->isRewardedLoaded();
}

void SetActive(const engine::Ref<engine::GameObject>& obj, bool value) {
    if (obj) obj->SetActive(value);
}

}  // namespace

// Whole seconds and milliseconds are subtracted apart, and the second part may be negative: from
// 10 s 900 ms to 12 s 100 ms gives 2 - 0.8 = 1.2.
double CoinsCollectorUpgradeButton::SecondsBetween(const engine::DateTime& earlier, const engine::DateTime& later) {
    return double(later.ToUnixSeconds() - earlier.ToUnixSeconds()) +
           double(later.millisecond - earlier.millisecond) / 1000.0;
}

void CoinsCollectorUpgradeButton::SetTheValue(int value) {
    _theValue = value;
    if (textValue) textValue->text = "+" + Lang::Count(value);
}

void CoinsCollectorUpgradeButton::SetPrice(int value) {
    _price = value;
    if (textPrice) textPrice->text = Lang::Count(value);
}

void CoinsCollectorUpgradeButton::SetIconValueTexture(engine::TexturePtr texture) {
    if (IconValueImage) IconValueImage->texture = std::move(texture);
}

void CoinsCollectorUpgradeButton::SetIconPriceTexture(engine::TexturePtr texture) {
    if (IconPriceImage) IconPriceImage->texture = std::move(texture);
}

bool CoinsCollectorUpgradeButton::IsEnoughResourcesToBuy() {
    // A balance equal to the price is enough; with no wallet nothing can be bought, not even at
    // price 0.
    return DiamondsCollector::Instance && DiamondsCollector::Instance->GetDiamonds() >= Price();
}

// The flag reads false until it has been saved under the same id, so two buttons sharing an id
// would share one purchase.
bool CoinsCollectorUpgradeButton::isBoughtState() { return Store().GetBool(_id, false); }

void CoinsCollectorUpgradeButton::SaveBoughtState() { Store().SetBool(_id, true); }

void CoinsCollectorUpgradeButton::Enable() {
    SetActive(bgEnable, true);
    SetActive(bgDisable, false);
}

void CoinsCollectorUpgradeButton::Disable() {
    SetActive(bgEnable, false);
    SetActive(bgDisable, true);
}

// Runs at the start and on each diamonds broadcast. A bought upgrade stays dimmed even when the
// balance covers its price.
void CoinsCollectorUpgradeButton::CheckButtonForAvialibility() {
    if (!IsEnoughResourcesToBuy() || isBoughtState())
        Disable();
    else
        Enable();
}

void CoinsCollectorUpgradeButton::ChangeToIsBoughtState() {
    Disable();
    if (IconPriceImage) IconPriceImage->gameObject().SetActive(false);
    if (textPrice) textPrice->gameObject().SetActive(false);
    if (textBought) textBought->gameObject().SetActive(true);
}

void CoinsCollectorUpgradeButton::HideTextPrice() {
    if (textPrice) textPrice->gameObject().SetActive(false);
}

void CoinsCollectorUpgradeButton::MoveIconPriceImageToCenter() {
    if (!IconPriceImage) return;
    engine::RectTransform& rt = engine::RectTransform::Ensure(IconPriceImage->gameObject());
    // The size is read before Set changes the anchors, so the icon keeps the size it had. Anchors
    // and pivot at (0, 1) make the offset count from the parent's top left corner, with -5
    // pointing down.
    const engine::Vec2 size = rt.rect().size();
    rt.Set({0, 1}, {0, 1}, {0, 1}, {45, -5}, size);
}

void CoinsCollectorUpgradeButton::OnEnable() {
    // Each listener added here has its match in OnDisable with the same key and method; a new one
    // needs both, or a disabled button would go on receiving broadcasts.
    Messenger::AddListener(MessengerKeys::DiamondsUpdateUI, this,
                           &CoinsCollectorUpgradeButton::CheckButtonForAvialibility);
    Messenger::AddListener(MessengerKeys::AdRewardedLoaded, this,
                           &CoinsCollectorUpgradeButton::AdRewardedLoadedHandler);
    Messenger::AddListener(MessengerKeys::AdRewardedFailedLoad, this,
                           &CoinsCollectorUpgradeButton::AdRewardedFailedLoad);
}

void CoinsCollectorUpgradeButton::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::DiamondsUpdateUI, this,
                              &CoinsCollectorUpgradeButton::CheckButtonForAvialibility);
    Messenger::RemoveListener(MessengerKeys::AdRewardedLoaded, this,
                              &CoinsCollectorUpgradeButton::AdRewardedLoadedHandler);
    Messenger::RemoveListener(MessengerKeys::AdRewardedFailedLoad, this,
                              &CoinsCollectorUpgradeButton::AdRewardedFailedLoad);
}

void CoinsCollectorUpgradeButton::Start() {
    _coinsCollector = CoinsCollector::Instance;
    _coinsCollectorUIController = CoinsCollectorUIController::Instance();
    if (!_coinsCollector) Debug::Log("START No CoinsCollector.Instance found");
    if (!_coinsCollectorUIController) Debug::Log("START No CoinsCollectorUIController.Instance found");
    CheckButtonForAvialibility();
    if (isBoughtState()) ChangeToIsBoughtState();
    if (textBought && Lang::Instance) textBought->text = Lang::Instance->GetTranslation("buttonBought");
    // The broadcasts report only later changes, so the advert state at the start has to be asked
    // for; no ad helper counts as not loaded.
    if (IsAdvertUpgrade(_buttonType) && !RewardedLoaded()) SetActive(_section, false);
}

engine::DateTime CoinsCollectorUpgradeButton::LastReward() const {
    switch (_buttonType) {
        case CC_UPGRADE_BUTTON_TYPE::AD_PER_MINUTE:
            return GameManager::LastRewardedAdCC_PerMinute;
        case CC_UPGRADE_BUTTON_TYPE::AD_CAPACITY:
            return GameManager::LastRewardedAdCC_Capacity;
        default:
            // The diamond kinds have no waiting period, so they count from a fixed time that no
            // reward moves.
            return GameManager::kMinDateTime;
    }
}

void CoinsCollectorUpgradeButton::Update() {
    const double seconds = SecondsBetween(LastReward(), engine().clock().Now());
    // The comparison is strict: with a period of 10, exactly 10.0 s still blocks and 10.1 s allows
    // the click.
    IsInteractable = seconds > double(_rewardedAdPeroid);
    if (auto* button = GetComponent<engine::Button>()) button->interactable = IsInteractable;
}

void CoinsCollectorUpgradeButton::OnPointerClick(const engine::PointerEventData&) {
    if (!IsInteractable || !IsEnoughResourcesToBuy() || isBoughtState()) return;
    if (!_coinsCollector) {
        // Nothing to upgrade: taking the diamonds (or the purchase) would be for nothing.
        Debug::LogError("CoinsCollectorUpgradeButton: there is no coins collector to upgrade");
        return;
    }
    // One-time kinds pay before the upgrade is given: 50 diamonds at price 20 leave 30. Advert
    // kinds pay in PayForAdvert, so charging them here would take the price twice.
    if (!IsAdvertUpgrade(_buttonType) && DiamondsCollector::Instance)
        DiamondsCollector::Instance->AddDiamonds(-Price());
    GiveTheUpgrade();
    // Only the one-time kinds are marked as bought; a saved flag on an advert kind would make the
    // check above refuse every later click.
    if (_buttonType == CC_UPGRADE_BUTTON_TYPE::PER_MINUTE || _buttonType == CC_UPGRADE_BUTTON_TYPE::CAPACITY) {
        SaveBoughtState();
        ChangeToIsBoughtState();
    }
    Play(&AudioManager::powerUpButton);
}

void CoinsCollectorUpgradeButton::GiveTheUpgrade() {
    switch (_buttonType) {
        case CC_UPGRADE_BUTTON_TYPE::PER_MINUTE: {
            const int rate = _coinsCollector->AddCoinsPerMinute(TheValue());
            if (_coinsCollectorUIController) _coinsCollectorUIController->SetGoldPerMinuteText(rate);
            AnalyticsUtils::LogEvent("COINS_COLLECTOR__power_up", "per_minute", int64_t(TheValue()));
            break;
        }
        case CC_UPGRADE_BUTTON_TYPE::CAPACITY: {
            const int capacity = _coinsCollector->ExtendCapacity(TheValue());
            if (CoinsBar* bar = CoinsBar::Instance()) bar->SetMaxPointsDash(capacity);
            AnalyticsUtils::LogEvent("COINS_COLLECTOR__power_up", "capacity", int64_t(TheValue()));
            break;
        }
        case CC_UPGRADE_BUTTON_TYPE::AD_PER_MINUTE:
        case CC_UPGRADE_BUTTON_TYPE::AD_CAPACITY: {
            IAdsHelper* ads = Context::adsHelper();
            if (!ads) {
                Debug::LogError("There is no advertising helper: the advert upgrade cannot be offered");
                return;
            }
            // The reward may come after this button has gone (the scene changed); it then gives nothing.
            engine::Ref<CoinsCollectorUpgradeButton> self = this;
            // The kind is copied at the click, so the callback needs the button only for the
            // reward itself.
            const bool perMinute = _buttonType == CC_UPGRADE_BUTTON_TYPE::AD_PER_MINUTE;
            ads->ShowRewarded([self, perMinute] {
                if (!self) return;
                if (perMinute)
                    self->AdPerMinuteRewardAction();
                else
                    self->AdCapacityRewardAction();
            });
            break;
        }
    }
}

// False means there is no wallet or no collector, and the callers then give nothing and leave the
// waiting period untouched. True does not promise a payment: at price 20, a balance of 25 drops to
// 5, while 15 stays 15 and the upgrade is still given.
bool CoinsCollectorUpgradeButton::PayForAdvert() {
    DiamondsCollector* wallet = DiamondsCollector::Instance.get();
    if (!wallet || !_coinsCollector) return false;
    // The balance was checked at the click; nothing can spend diamonds while an advert is on screen, but a
    // wallet that no longer covers the price is never taken below zero.
    if (wallet->GetDiamonds() >= Price())
        wallet->AddDiamonds(-Price());
    else
        Debug::LogError("CoinsCollectorUpgradeButton: the diamonds no longer cover the advert upgrade's price");
    return true;
}

void CoinsCollectorUpgradeButton::AdPerMinuteRewardAction() {
    if (!PayForAdvert()) return;
    const int rate = _coinsCollector->AddCoinsPerMinute(TheValue());
    if (_coinsCollectorUIController) _coinsCollectorUIController->SetGoldPerMinuteText(rate);
    Play(&AudioManager::rewardEarned);
    AnalyticsUtils::LogEvent("AD__coins_collector__per_minute");
    // Written only once the reward has been given, so the wait runs from the reward and not from
    // the click; the next Update reads it through LastReward and blocks the button.
    GameManager::LastRewardedAdCC_PerMinute = engine().clock().Now();
}

void CoinsCollectorUpgradeButton::AdCapacityRewardAction() {
    if (!PayForAdvert()) return;
    const int capacity = _coinsCollector->ExtendCapacity(TheValue());
    if (CoinsBar* bar = CoinsBar::Instance()) bar->SetMaxPointsDash(capacity);
    Play(&AudioManager::rewardEarned);
    AnalyticsUtils::LogEvent("AD__coins_collector__capacity");
    // Each advert kind has its own time, so earning this reward leaves the per-minute upgrade's
    // wait as it was.
    GameManager::LastRewardedAdCC_Capacity = engine().clock().Now();
}

void CoinsCollectorUpgradeButton::AdRewardedLoadedHandler() {
    if (IsAdvertUpgrade(_buttonType)) SetActive(_section, true);
}

void CoinsCollectorUpgradeButton::AdRewardedFailedLoad() {
    if (IsAdvertUpgrade(_buttonType)) SetActive(_section, false);
}
