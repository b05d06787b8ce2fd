#pragma once
// The main scene's tap power panel: it slides up from the bottom (its animator's "Show"), offers four
// one-time purchases of tap power paid with coins and an advert bonus that can be taken again once its
// waiting period has passed. While the panel is up, taps on the egg and the dragon are ignored.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shop/PowerUpButton.h"
#include "ui/widgets/PanelSleep.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine
class GameManager;

class PowerUpView : public engine::Component {
public:
    static engine::Ref<PowerUpView> Instance;

    // Scene set-up.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> openPowerUpsButton;
    engine::Ref<engine::GameObject> powerUpButton1, powerUpButton2, powerUpButton3, powerUpButton4;
    // The advert section, hidden while no rewarded advert is available; its second child is the advert button.
    engine::Ref<engine::GameObject> powerUpButtonAd;
    int _rewardedAdPeroid = 10;  // seconds after an advert bonus before the next one
    engine::Ref<engine::Text> _titlePowerUp, _titlePowerFront;
    // Closed and at rest below the screen, the panel sleeps (see PanelSleep) until it slides up again. Its
    // rows are kept up to date while it sleeps (coins, bought, the advert), so they are current when shown.
    bool sleepWhenHidden = false;

    static constexpr int tapPower1 = 1, tapPower2 = 2, tapPower3 = 3, tapPower4 = 4;
    int tapPowerPrice1 = 200, tapPowerPrice2 = 1000, tapPowerPrice3 = 5000, tapPowerPrice4 = 10000;

    // Found or built when the panel starts.
    engine::Ref<engine::GameObject> _rewardedAdButton;
    std::vector<std::unique_ptr<PowerUpButton>> _powerUpButtons;
    engine::Ref<engine::Animator> animator;
    std::function<void()> _rewardedAction;
    engine::Ref<GameManager> _gameManager;

    void SlideUp();
    void SlideDown();
    bool ShowRewardedAd();
    void CheckPowerUpButtonsAccessability();
    void CheckPowerUpButtonsForAlreadyBought();
    void CheckRewardedAdTimeToActive();
    void SetLanguage();
    engine::GameObject* GetRewardedAdButton() const;
    void EnableRewardedAdSection();
    void DisableRewardedAdSection();
    void AdRewardedLoadedHandler();
    void AdRewardedFailedLoad();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void ResetStatics() { Instance.reset(); }

private:
    void BuildPowerUpButtons();
    void OnRewardEarned();
    engine::Routine ShowBoughtAfterASecond(engine::Ref<engine::GameObject> button);

    PanelSleep _sleep;
};
