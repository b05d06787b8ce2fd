/*
 * Turns button presses and game messages into changes of the main scene's screens, buttons and
 * music. Presses reach the handlers wired in Start; messages reach theirs through one table,
 * subscribed in OnEnable and dropped in OnDisable. A trip to the shop or back is split between the
 * two: the press handler broadcasts a camera message, and a separate handler finishes the switch
 * when the matching message comes in. The coins collector, the shop and the audio manager are
 * looked up at each use, and a step whose object is absent is skipped.
 */
#include "ui/UIController.h"

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "collectors/CoinsCollector.h"
#include "core/Messenger.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/GameManager.h"
#include "localization/Lang.h"
#include "persistence/GameSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "services/AnalyticsUtils.h"
#include "services/GPlayGames.h"
#include "shop/EggShop.h"
#include "shop/ShopUtils.h"

using engine::Debug;

// Held by the first controller to wake; it is emptied when that controller is destroyed or by
// ResetStatics.
engine::Ref<UIController> UIController::Instance;
static const engine::StaticReset kReset{"UIController", &UIController::ResetStatics};

namespace {

// OnEnable and OnDisable both walk the same table of these, so a message added to it is also
// removed again. The handlers must be public, as the table stands outside the class.
struct Subscription {
    MessengerKeys key;
    void (UIController::*handler)();
};
// LoadPlayer and UpdateTapPowerUI both refresh the tap power counter.
constexpr Subscription kSubscriptions[] = {
    {MessengerKeys::GoToShopFinished, &UIController::OnGoToShopFinished},
    {MessengerKeys::GoToMainFinished, &UIController::OnGoToMainFinished},
    {MessengerKeys::DragonEggCracked, &UIController::OnDragonEggCracked},
    {MessengerKeys::UpdateTapPowerUI, &UIController::OnUpdateTapPowerUI},
    {MessengerKeys::LoadPlayer, &UIController::OnUpdateTapPowerUI},
    {MessengerKeys::CoinsCollectorLoaded, &UIController::OnCoincCollectorButtonUnlock},
    {MessengerKeys::GooglePlayAuthOK, &UIController::OnGooglePlayAuthOK},
};

// Scene references may be left unset; an empty one is skipped.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void UIController::Awake() {
    if (Instance && Instance.get() != this) {
        Debug::LogError("Multiple instances of UIController detected!");
        engine().Destroy(&gameObject());
        // Returning before the assignment keeps Instance on the first controller while this
        // duplicate is destroyed.
        return;
    }
    Instance = this;
}

void UIController::OnDestroy() {
    // A duplicate rejected by Awake passes through here too; without the test it would clear the
    // reference to the controller that stays.
    if (Instance.get() == this) Instance.reset();
}

void UIController::OnEnable() {
    for (const Subscription& s : kSubscriptions) Messenger::AddListener(s.key, this, s.handler);
}

void UIController::OnDisable() {
    for (const Subscription& s : kSubscriptions) Messenger::RemoveListener(s.key, this, s.handler);
}

void UIController::Start() {
    SetActive(_shopScreen, false);
    // Signing in may be over by now or still to come: this shows the present state, and
    // OnGooglePlayAuthOK shows the button when its message arrives.
    ButtonLeaderboardActivate(_gPlayGames && _gPlayGames->IsAuthenticated());
    if (_showLeaderboardButton) {
        engine::Ref<GPlayGames> games = _gPlayGames;
        _showLeaderboardButton->onClick.AddListener([games] {
            if (games) games->ShowLeaderBoard();
        });
    }
    Wire(_soundButton.get(), &UIController::TurnOnOffSound);
    Wire(_eggShopButton.get(), &UIController::OnEggShopButton);
    Wire(_eggShopButtonBack.get(), &UIController::OnEggShopButtonBack);
    Wire(_shopItemNext.get(), &UIController::OnShopItemNext);
    Wire(_shopItemPrev.get(), &UIController::OnShopItemPrev);
    // Later messages run these two again; calling them here gives the scene its first counter and
    // music without waiting for one.
    OnUpdateTapPowerUI();
    SetBackgroundMusic();
}

void UIController::Wire(engine::Button* button, void (UIController::*handler)()) {
    if (!button) return;
    engine::Ref<UIController> self = this;
    button->onClick.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

void UIController::OnUpdateTapPowerUI() {
    if (_powerCounterText) _powerCounterText->text = "+" + Lang::Count(GameManager::TapPower());
}

// Chooses the track by the type of the current egg: CHRISTMAS gets jingleBellsInstrumental, any
// other type tropical. With no egg or no audio manager it returns early and the music stays as it
// was.
void UIController::SetBackgroundMusic() {
    const DragonEggSetup::Entry& egg = DragonEggSpawner::CurrentDragonEgg();
    if (!egg) {
        Debug::LogError("No CurrentDragonEgg found");
        return;
    }
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    audio->SetBackgroundMusic(egg->GetEggType() == EGG_TYPE::CHRISTMAS ? audio->jingleBellsInstrumental
                                                                       : audio->tropical);
}

void UIController::OnEggShopButton() {
    SetActive(_mainScreen, false);
    Messenger::Broadcast(MessengerKeys::CameraGoToShop);
    shop::PlayClip(&AudioManager::interfaceClick);
    AnalyticsUtils::LogEvent("MAIN_go_to_shop");
}

void UIController::OnGoToShopFinished() {
    // The screen is made active first, so the first item is set up on a shop that is already
    // showing.
    SetActive(_shopScreen, true);
    if (EggShop::Instance)
        EggShop::Instance->InitFirstShopItem();
    else
        Debug::LogError("No EggShop.Instance found");
}

void UIController::OnEggShopButtonBack() {
    SetActive(_shopScreen, false);
    Messenger::Broadcast(MessengerKeys::CameraGoToMainView);
    AnalyticsUtils::LogEvent("SHOP_go_to_main");
    shop::PlayClip(&AudioManager::interfaceClick);
}

void UIController::OnGoToMainFinished() {
    SetActive(_mainScreen, true);
    // The egg in play may have changed in the shop.
    SetBackgroundMusic();
}

// The press only announces the step. Which item follows is left to the listeners, and the arrows
// are switched on and off from outside through the IShopArrows methods.
void UIController::OnShopItemNext() {
    Messenger::Broadcast(MessengerKeys::ShopItemNext);
    shop::PlayClip(&AudioManager::eggTap);
}

void UIController::OnShopItemPrev() {
    Messenger::Broadcast(MessengerKeys::ShopItemPrev);
    shop::PlayClip(&AudioManager::eggTap);
}

// Disables the button and the image on the same object but leaves the object itself active, so
// anything else on it or below it is untouched. An arrow without an image only stops taking
// presses.
void UIController::SetArrow(engine::Button* arrow, bool on) {
    if (!arrow) return;
    arrow->setEnabled(on);
    if (auto* image = arrow->GetComponent<engine::Image>()) image->setEnabled(on);
}

void UIController::TurnOnOffSound() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const bool state = audio->TurnOnOffMusic();
    Debug::Log(std::string("musicState ") + shop::BoolText(state));
    if (!_soundButton) return;
    std::vector<engine::Image*> icons = _soundButton->gameObject().GetComponentsInChildren<engine::Image>(true);
    // The value returned by the toggle drives both icons in opposite ways: true enables the first
    // and disables the second, false the reverse. The size checks let a button with one image or
    // none pass.
    if (icons.size() > 0) icons[0]->setEnabled(state);
    if (icons.size() > 1) icons[1]->setEnabled(!state);
}

void UIController::OnDragonEggCracked() {
    const DragonEggSetup::Entry& egg = DragonEggSpawner::CurrentDragonEgg();
    if (!egg || egg->GetEggType() != EGG_TYPE::GOLD || !CoinsCollector::Instance) return;
    CoinsCollector::Instance->SetIsEnabled(true);
    // The state is read back from the collector instead of passing true, so the button shows what
    // the collector really holds.
    UpdateCoinsCollectorButtonState(CoinsCollector::Instance->IsEnabled());
}

void UIController::OnCoincCollectorButtonUnlock() {
    if (CoinsCollector::Instance) UpdateCoinsCollectorButtonState(CoinsCollector::Instance->IsEnabled());
}

void UIController::UpdateCoinsCollectorButtonState(bool isCoinsCollector) {
    Debug::Log(std::string("@@ *UIController* UpdateCoinsCollectorButtonState(): ") + shop::BoolText(isCoinsCollector));
    SetActive(_coinsCollectorButton, isCoinsCollector);
}

// Can be asked to show the button twice in a row: once by Start for a player already signed in,
// then by GooglePlayAuthOK. The second call finds the button active and only starts the shake
// afresh.
void UIController::ButtonLeaderboardActivate(bool state) {
    if (!_showLeaderboardButton) return;
    engine::GameObject& button = _showLeaderboardButton->gameObject();
    button.SetActive(state);
    if (!state) return;
    // A shake shakes round the scale it starts from: one begun during another would leave the button
    // at whatever size the first had reached, so the first is ended on its resting scale.
    tween::KillTweensOf(button, true);
    // A player who asked for reduced motion sees the button appear at rest.
    if (GameSettings::Current().reducedMotion) return;
    tween::ShakeScale(button.transform(), 1.0f, 1.0f, 10, 90.0f, true);
}
