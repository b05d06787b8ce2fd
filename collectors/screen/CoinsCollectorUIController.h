#pragma once
// The coins collector screen: the fill bar and the rate line, and the buttons that take the stash (take, or
// twice the stash after a rewarded advert), give the one-off review reward of 10000 coins, and open the
// upgrade panel. The take-x2 button is hidden while no rewarded advert is loaded and follows the loaded /
// failed broadcasts. The newest controller is the Instance (no duplicate check: one per collector scene).
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class CoinsCollectorUIController : public engine::Component {
public:
    static constexpr int kReviewReward = 10000;

    static CoinsCollectorUIController* Instance() { return _instance.get(); }

    // Scene set-up.
    engine::Ref<engine::Button> takeButton;
    engine::Ref<engine::Button>
        takeX2Button;  // its object carries the normal look's image first, the disabled one second
    engine::Ref<engine::Button> _buttonReview;
    engine::Ref<engine::Text> _goldPerMinuteText;
    engine::Ref<engine::Text> _buttonTakeText;
    engine::Ref<engine::Text> _buttonTakeX2Text;
    engine::Ref<engine::Text> _buttonReviewText;
    engine::Ref<engine::Button> _buttonSlideUp;
    // The reward action of the last take-x2 request.
    std::function<void()> _rewardedAction;

    // "+<value> " followed by the translation of "titleGoldPerMinute".
    void SetGoldPerMinuteText(int value);
    // Empties the collector and shows the empty bar.
    void ResetCurrentCoins();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The review result of a browser-games platform; nothing calls it on the phone.
    void ReviewEvent(bool sent);

    static void ResetStatics() { _instance.reset(); }

private:
    void OnTakeButton();
    void OnTakeX2Button();
    void OnReviewButton();
    void ShowCoinsCollectorUpgradeView();
    void ShowReviewButton();
    void GetRewardForReview();
    void AdRewardedLoadedHandler();
    void AdRewardedFailedLoad();
    void ShowTakeX2Button();
    void HideTakeX2Button();
    static void EnableTakeButton(engine::Button* button);
    static void DisableTakeButton(engine::Button* button);
    static void SwitchTakeButton(engine::Button* button, bool on);
    // The stash to 0 and the bar to match; works with no screen left, for a reward that arrives late.
    static void EmptyCollector();
    void Wire(engine::Ref<engine::Button>& button, void (CoinsCollectorUIController::*handler)());

    static engine::Ref<CoinsCollectorUIController> _instance;
};
