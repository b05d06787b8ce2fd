#pragma once
// Builds the collector's upgrade panel when it starts: a copy of the slide-up panel template under its own
// object, and in its body one copy of the upgrade button template per definition of the upgrade asset, in
// list order, each given its kind, value, price, id and icons. One panel builder at a time: a second one
// destroys itself.
#include <memory>

#include "collectors/screen/CoinsCollectorUpgradeSetup.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture.h"

class SlideUpView;

class CoinsCollectorPowerUpView : public engine::Component {
public:
    static constexpr const char* kTimeTexturePath = "imgs/icon_time";
    static constexpr const char* kDiamondTexturePath = "imgs/icon_gem_shadow";
    static constexpr const char* kCapacityTexturePath = "imgs/icon_capacity4";
    static constexpr const char* kVideoTexturePath = "imgs/video";

    static CoinsCollectorPowerUpView* Instance() { return _instance.get(); }

    // Scene set-up.
    engine::TemplatePtr _upgradeButtonPrefab;  // holds a CoinsCollectorUpgradeButton
    engine::TemplatePtr _powerUpViewPrefab;    // holds a SlideUpView
    std::shared_ptr<const CoinsCollectorUpgradeSetup> _setup;

    // Loaded when it starts.
    std::shared_ptr<engine::Texture> timeTexture;
    std::shared_ptr<engine::Texture> diamondTexture;
    std::shared_ptr<engine::Texture> capacityTexture;  // point filtered
    std::shared_ptr<engine::Texture> videoTexture;
    // The panel made when it starts.
    engine::Ref<SlideUpView> SlideUpViewScript;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetStatics() { _instance.reset(); }

private:
    void CreateUpgradeView(const CoinsCollectorUpgradeButtonSet& definition);

    static engine::Ref<CoinsCollectorPowerUpView> _instance;
};
