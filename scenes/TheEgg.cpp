#include "scenes/TheEgg.h"

#include "gameplay/DragonEggSpawner.h"
#include "gameplay/FeedBar.h"
#include "gameplay/GameManager.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "scenes/CameraPaths.h"
#include "scenes/EggBars.h"
#include "scenes/EggSetup.h"
#include "scenes/EggWorld.h"
#include "scenes/MainScreen.h"
#include "scenes/ShopRow.h"
#include "scenes/templates/FoodTemplates.h"
#include "scenes/templates/TapLabelTemplate.h"

namespace scenes {
namespace {

engine::GameObject* AddCanvas(engine::Engine& engine, const char* name, int sortingOrder) {
    engine::GameObject* obj = engine.CreateObject(name);
    obj->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return obj;
}

void AddEconomy(engine::Engine& engine, const std::shared_ptr<DragonEggSetup>& setup) {
    auto* manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    manager->_dragonEggSetup = setup;
    manager->isChristmasEvent = false;
    manager->hungryAmountInMinute = 10;
    manager->_powerUpAdButtonPower = 5;
}

}  // namespace

engine::Transform& AddMainCanvas(engine::Engine& engine) { return AddCanvas(engine, "MainCanvas", 0)->transform(); }

void BuildTheEgg(engine::Engine& engine, engine::Transform& canvas) {
    AddEggWorld(engine);
    AddCameraPaths(engine);
    // Over the main screen, so that labels rise in front of the bars and buttons.
    engine::GameObject* labels = AddCanvas(engine, "TapLabelsCanvas", 10);
    if (!engine::EventSystem::current(engine)) engine.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();

    const templates::TapFeedback feedback{templates::MakeTapLabelTemplate(), labels};
    std::shared_ptr<DragonEggSetup> setup = MakeDragonEggSetup(feedback, templates::MakeFoodTemplates());
    AddEconomy(engine, setup);
    // The bars and the hint belong to the main screen layer, hidden while the camera is away at the shop.
    engine::GameObject& mainLayer = AddMainScreenLayer(canvas);
    // Made before the spawner, so they have started by the time it hides one of them.
    EggBars bars = AddEggBars(engine, mainLayer.transform());
    AddCoinCounter(engine, canvas);

    auto* spawner = engine.CreateObject("DragonEggSpawner")->AddComponent<DragonEggSpawner>();
    spawner->_dragonEggSetup = setup;
    spawner->_feedBar = bars.feed;
    spawner->_explosionParticle = AddExplosion(engine);
    AddTapHint(engine, mainLayer.transform());
    // Over every button and panel, as the tap labels are; the egg cracks only in the main view.
    AddLevelUpBanner(engine, AddCanvas(engine, "LevelUpCanvas", 10)->transform());
    AddShopRow(engine, setup);
    AddMainScreens(engine, canvas, mainLayer);

    engine::InstallLocateOnScreen(engine);
}

}  // namespace scenes
