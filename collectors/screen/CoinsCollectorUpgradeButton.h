#pragma once
// One upgrade of the coins collector on its upgrade panel. The one-time kinds are bought with diamonds and
// then show "bought" for good (the flag is saved under the definition's id); the advert kinds grant their
// upgrade for a rewarded advert, again after a waiting period that runs from the last reward of that kind.
// Their diamond price is required to click and taken only when the advert's reward is earned, so a closed or
// failed advert costs nothing. Their section is hidden while no rewarded advert is loaded.
#include <string>

#include "collectors/screen/CoinsCollectorUpgradeSetup.h"
#include "collectors/screen/UpgradeButton.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"

namespace engine {
class GameObject;
class RawImage;
class Text;
}  // namespace engine
class CoinsCollector;
class CoinsCollectorUIController;

class CoinsCollectorUpgradeButton : public UpgradeButton, public engine::IPointerClickHandler {
public:
    // Set by the panel builder.
    std::string _id;
    // Scene set-up (the button template).
    engine::Ref<engine::GameObject> _section;  // hidden while no rewarded advert is available (advert kinds)
    engine::Ref<engine::RawImage> IconValueImage;
    engine::Ref<engine::RawImage> IconPriceImage;
    engine::Ref<engine::Text> textValue;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::GameObject> bgEnable;
    engine::Ref<engine::GameObject> bgDisable;
    engine::Ref<engine::Text> textBought;  // switched off in the template
    int _rewardedAdPeroid = 10;            // seconds after an advert reward before the next click counts
    // Recomputed every frame: whether the waiting period is over. The button component beside it follows.
    bool IsInteractable = true;
    CC_UPGRADE_BUTTON_TYPE _buttonType = CC_UPGRADE_BUTTON_TYPE::PER_MINUTE;
    // Cached when it starts.
    engine::Ref<CoinsCollector> _coinsCollector;
    engine::Ref<CoinsCollectorUIController> _coinsCollectorUIController;

    int TheValue() const override { return _theValue; }
    // Also shows "+value".
    void SetTheValue(int value) override;
    int Price() const override { return _price; }
    // Also shows the price.
    void SetPrice(int value) override;
    void SetIconValueTexture(engine::TexturePtr texture);
    void SetIconPriceTexture(engine::TexturePtr texture);
    void SetId(std::string value) { _id = std::move(value); }
    void SetButtonType(CC_UPGRADE_BUTTON_TYPE value) { _buttonType = value; }

    // A wallet exists and holds at least the price.
    bool IsEnoughResourcesToBuy() override;
    bool isBoughtState();
    void SaveBoughtState() override;
    // The look only: the click makes its own checks.
    void Enable();
    void Disable();
    void CheckButtonForAvialibility();
    void ChangeToIsBoughtState();
    void HideTextPrice();
    // The price icon to 45 units from its parent's left edge and 5 from its top, keeping its size.
    void MoveIconPriceImageToCenter();

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void AdPerMinuteRewardAction();
    void AdCapacityRewardAction();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Seconds from `earlier` to `later`, fractions included.
    static double SecondsBetween(const engine::DateTime& earlier, const engine::DateTime& later);

private:
    void GiveTheUpgrade();
    // The advert's reward: the price is paid now, when the reward has been earned.
    bool PayForAdvert();
    void AdRewardedLoadedHandler();
    void AdRewardedFailedLoad();
    engine::DateTime LastReward() const;

    int _theValue = 0;
    int _price = 0;
};
