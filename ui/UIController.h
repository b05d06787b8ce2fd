#pragma once
// The main scene's screen controller. It owns the two screen layers of the main view, the main screen (tap
// power counter, egg shop, coins collector, sound and leaderboard buttons) and the shop screen (back,
// previous and next), and switches between them around the camera's trips: a layer is hidden at the press
// and the other shown only on arrival, so neither shows while the camera travels. It also picks the music
// for the egg in play and unlocks the coins collector when the gold egg cracks.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shop/ShopArrows.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class GPlayGames;

class UIController : public engine::Component, public IShopArrows {
public:
    static engine::Ref<UIController> Instance;

    // Scene set-up.
    engine::Ref<engine::Button> _showLeaderboardButton;
    // Its own image is the icon shown while the sound is on; the next image below it, the one shown while off.
    engine::Ref<engine::Button> _soundButton;
    engine::Ref<engine::GameObject> _coinsCollectorButton;
    engine::Ref<engine::Text> _powerCounterText;
    engine::Ref<engine::Button> _eggShopButton;
    engine::Ref<engine::Button> _eggShopButtonBack;
    engine::Ref<engine::Button> _shopItemPrev;
    engine::Ref<engine::Button> _shopItemNext;
    engine::Ref<engine::GameObject> _shopScreen;
    engine::Ref<engine::GameObject> _mainScreen;
    engine::Ref<GPlayGames> _gPlayGames;

    void EnableItemPrevButton() override { SetArrow(_shopItemPrev.get(), true); }
    void DisableItemPrevButton() override { SetArrow(_shopItemPrev.get(), false); }
    void EnableItemNextButton() override { SetArrow(_shopItemNext.get(), true); }
    void DisableItemNextButton() override { SetArrow(_shopItemNext.get(), false); }
    const std::shared_ptr<engine::LifeToken>& token() const override { return engine::Object::token(); }

    void UpdateCoinsCollectorButtonState(bool isCoinsCollector);
    // Shows or hides the leaderboard button; showing it also shakes it.
    void ButtonLeaderboardActivate(bool state);
    void Test() { ButtonLeaderboardActivate(true); }

    void OnGoToShopFinished();
    void OnGoToMainFinished();
    void OnDragonEggCracked();
    void OnUpdateTapPowerUI();
    void OnCoincCollectorButtonUnlock();
    void OnGooglePlayAuthOK() { ButtonLeaderboardActivate(true); }

    void OnEggShopButton();
    void OnEggShopButtonBack();
    void OnShopItemNext();
    void OnShopItemPrev();
    void TurnOnOffSound();
    void SetBackgroundMusic();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void ResetStatics() { Instance.reset(); }

private:
    static void SetArrow(engine::Button* arrow, bool on);
    void Wire(engine::Button* button, void (UIController::*handler)());
};
