#include "scenes/Scenes.h"

#include "effects/YandexPreloader.h"
#include "platform/engine/Log.h"
#include "scenes/AudioSetup.h"
#include "scenes/CoinsCollectorScene.h"
#include "scenes/CollectorUpgrades.h"
#include "scenes/CollectorsSetup.h"
#include "scenes/ContextObject.h"
#include "scenes/PopupSetup.h"
#include "scenes/TheEgg.h"
#include "scenes/art/CollectorIcons.h"

namespace scenes {

// The program chooses the assets folder when it starts; what builds the scenes without choosing (the tests)
// reads the source tree's own.
std::string AssetsDir(engine::Engine& engine) {
    const std::string& chosen = engine.application().assetsPath;
    return chosen.empty() ? std::string(DRAGONEGG_ASSETS_DIR) : chosen;
}

void RegisterScenes(engine::Engine& engine) {
    InstallAudioLibrary(engine);
    art::InstallCollectorIcons(engine);
    // Read at start-up, so a broken asset is reported at once rather than when the player opens the collector.
    std::string error;
    std::shared_ptr<const CoinsCollectorUpgradeSetup> upgrades =
        LoadCollectorUpgrades(CollectorUpgradesPath(engine), &error);
    if (!upgrades) engine.log().Error("The collector's upgrades could not be read: " + error);
    // Registered first: the build's scene 0.
    engine.RegisterScene(kStartScene,
                         [](engine::Engine& e) { e.CreateObject("Preloader")->AddComponent<YandexPreloader>(); });
    engine.RegisterScene(kMainScene, [](engine::Engine& e) {
        BuildContextObject(e);
        BuildAudioObjects(e);
        engine::Transform& canvas = AddMainCanvas(e);
        // The collectors load their saved state before the economy starts and may add a bonus to the wallet.
        AddCollectorsToMainScene(e, &canvas);
        BuildTheEgg(e, canvas);
        AddTestPanel(e, canvas);
        // Last: the popups' start reads what the start steps before it recorded of the time away.
        AddPopups(e);
    });
    engine.RegisterScene(kCollectorScene, [upgrades](engine::Engine& e) { BuildCoinsCollectorScene(e, upgrades); });
}

}  // namespace scenes
