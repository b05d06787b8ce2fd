/*
 * Start loads the icons, copies the panel template and then fills the panel's body with one button
 * for each upgrade definition. The order matters, because CreateUpgradeView uses both the loaded
 * textures and SlideUpViewScript. A missing template or component is logged and ends that step.
 * CoinsCollectorUIController later opens the finished panel through Instance and
 * SlideUpViewScript.
 */
#include "collectors/screen/CoinsCollectorPowerUpView.h"

#include "collectors/screen/CoinsCollectorUpgradeButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StaticReset.h"
#include "services/AnalyticsUtils.h"
#include "ui/widgets/SlideUpView.h"

engine::Ref<CoinsCollectorPowerUpView> CoinsCollectorPowerUpView::_instance;
static const engine::StaticReset kReset{"CoinsCollectorPowerUpView", &CoinsCollectorPowerUpView::ResetStatics};

void CoinsCollectorPowerUpView::Awake() {
    if (_instance && _instance.get() != this) {
        engine::Debug::LogError("Multiple instances of CoinsCollectorPowerUpView detected!");
        engine().Destroy(&gameObject());
        return;
    }
    _instance = this;
}

void CoinsCollectorPowerUpView::OnDestroy() {
    // A duplicate removed by Awake must not unregister the builder that stays.
    if (_instance.get() == this) _instance.reset();
}

void CoinsCollectorPowerUpView::Start() {
    engine::Resources& resources = engine::Resources::Of(engine());
    timeTexture = resources.LoadTexture(kTimeTexturePath);
    diamondTexture = resources.LoadTexture(kDiamondTexturePath);
    capacityTexture = resources.LoadTexture(kCapacityTexturePath);
    videoTexture = resources.LoadTexture(kVideoTexturePath);
    // The jar is pixel art: smoothing would blur its pixels.
    if (capacityTexture) capacityTexture->filterMode = engine::FilterMode::Point;

    if (!_powerUpViewPrefab) {
        engine::Debug::LogError("CoinsCollectorPowerUpView: there is no panel template");
        return;
    }
    engine::GameObject* panel = engine().Instantiate(*_powerUpViewPrefab, &transform());
    SlideUpViewScript = panel->GetComponentInChildren<SlideUpView>(true);
    // With no script there is no body to fill, and CoinsCollectorUIController finds nothing to
    // slide up.
    if (!SlideUpViewScript) {
        engine::Debug::LogError("CoinsCollectorPowerUpView: the panel template has no SlideUpView");
        return;
    }
    // Without a setup asset the panel is still made and can be opened, but gets no upgrade
    // buttons.
    if (_setup)
        for (const CoinsCollectorUpgradeButtonSet& definition : _setup->GetAll()) CreateUpgradeView(definition);
    SlideUpViewScript->SetAnalyticsAction([] { AnalyticsUtils::LogEvent("COINS_COLLECTOR_close_powerup_screen"); });
}

// SlideUpViewScript must already be set: it is used here without a test, and Start calls this only
// after checking it.
void CoinsCollectorPowerUpView::CreateUpgradeView(const CoinsCollectorUpgradeButtonSet& definition) {
    engine::GameObject* body = SlideUpViewScript->GetBodyContainer();
    if (!body || !_upgradeButtonPrefab) {
        engine::Debug::LogError("CoinsCollectorPowerUpView: no body container or no upgrade button template");
        return;
    }
    engine::GameObject* view = engine().Instantiate(*_upgradeButtonPrefab, &body->transform());
    view->setName("I_" + view->name());
    auto* button = view->GetComponentInChildren<CoinsCollectorUpgradeButton>(true);
    if (!button) {
        engine::Debug::LogError("CoinsCollectorPowerUpView: the upgrade button template has no upgrade button");
        return;
    }
    const CC_UPGRADE_BUTTON_TYPE type = definition.GetButtonType();
    // The two icons are chosen independently: AD_CAPACITY gets the capacity icon for its value and
    // the video icon for its price, while CAPACITY pairs the capacity icon with the diamond. Every
    // kind other than these two shows the time icon.
    const bool capacity = type == CC_UPGRADE_BUTTON_TYPE::CAPACITY || type == CC_UPGRADE_BUTTON_TYPE::AD_CAPACITY;
    button->SetIconValueTexture(capacity ? capacityTexture : timeTexture);
    button->SetIconPriceTexture(IsAdvertUpgrade(type) ? videoTexture : diamondTexture);
    button->SetTheValue(definition.GetValue());
    button->SetButtonType(type);
    button->SetPrice(definition.GetPrice());
    button->SetId(definition.GetId());
    // An advert upgrade is paid for by watching, so the price text goes and the video icon takes
    // the centre.
    if (IsAdvertUpgrade(type)) {
        button->HideTextPrice();
        button->MoveIconPriceImageToCenter();
    }
}
