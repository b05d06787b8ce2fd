#include "scenes/MainScreen.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "scenes/EggBars.h"
#include "scenes/PowerUpPanel.h"
#include "scenes/ScreenParts.h"
#include "scenes/SettingsPanel.h"
#include "scenes/ShopScreen.h"
#include "scenes/StatisticsPanel.h"
#include "services/GPlayGames.h"
#include "ui/UIController.h"
#include "ui/widgets/GoToSceneButton.h"
#include "ui/widgets/LocalizedText.h"

namespace scenes {
namespace {

using engine::Vec2;
using namespace parts;

// Canvas units. The counters stand in the top corners, 150 below the top (scenes/EggBars.cpp).
constexpr Vec2 kCornerButtonSize{120, 120};
constexpr Vec2 kBigButtonSize{300, 250};
constexpr float kBigButtonsY = 60;

// A big button of the bottom row: its picture, an icon and a caption in the player's language.
engine::GameObject* AddBigButton(engine::GameObject& layer, const char* name, float x, art::IconKind icon,
                                 const char* captionKey, const art::PanelStyle& style,
                                 engine::Color ink = {1, 1, 1, 1}) {
    engine::GameObject* obj = AddChild(layer, name, At({0.5f, 0}, {x, kBigButtonsY}, kBigButtonSize));
    AddPanelPicture(*obj, kBigButtonSize, style)->raycastTarget = true;
    AddIcon(*obj, "Icon", icon, At({0.5f, 1}, {0, -22}, {130, 130}));
    engine::GameObject* caption = AddChild(*obj, "Caption", At({0.5f, 0}, {0, 24}, {280, 70}));
    AddLabel(*caption, captionKey, 46)->color = ink;
    caption->AddComponent<LocalizedText>()->key = captionKey;
    return obj;
}

struct MainLayer {
    engine::GameObject* root;
    engine::Text* powerCounter;
    engine::Button* sound;
    engine::Button* leaderboard;
    engine::Button* shop;
    engine::GameObject* collector;
};

engine::Text* AddTapPowerCounter(engine::GameObject& layer) {
    engine::GameObject* counter = AddChild(layer, "TapPowerCounter", At({0, 1}, {36, -290}, {480, 100}));
    AddCounterPanel(*counter);
    // As in the coin counter above it (as wide, for any short count): the icon centred 55 from the left, the
    // number from 120 on.
    AddIcon(*counter, "TapPowerIcon", art::IconKind::TapPower, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {55, 0}, {90, 90}});
    engine::GameObject* label =
        AddChild(*counter, "PowerCounterText", {{0, 0}, {1, 1}, {0, 0.5f}, {120, 0}, {-120, 0}});
    return AddLabel(*label, "+1", 52, engine::TextAlign::MiddleLeft);
}

// The sound icons: the button's own image shows while the sound is on, the one below it while it is off.
engine::Button* AddSoundButton(engine::GameObject& layer) {
    engine::GameObject* back = AddChild(layer, "SoundButtonBack", At({1, 1}, {-36, -290}, kCornerButtonSize));
    AddCounterPanel(*back);
    engine::GameObject* obj = AddChild(*back, "SoundButton", Fill(12));
    auto* on = obj->AddComponent<engine::Image>();
    on->sprite = art::IconWhenDrawn(art::IconKind::SoundOn);
    on->preserveAspect = true;
    auto* off = AddChild(*obj, "SoundOffIcon", Fill())->AddComponent<engine::Image>();
    off->sprite = art::IconWhenDrawn(art::IconKind::SoundOff);
    off->preserveAspect = true;
    off->setEnabled(false);
    return obj->AddComponent<engine::Button>();
}

engine::Button* AddLeaderboardButton(engine::GameObject& layer) {
    // Pivoted at its centre, so that its shake swells and shrinks it in place.
    engine::GameObject* obj =
        AddChild(layer, "LeaderboardButton", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-96, -490}, kCornerButtonSize});
    AddRounded(*obj, {0.1f, 0.14f, 0.24f, 0.5f}, 55, true);
    AddIcon(*obj, "Icon", art::IconKind::Leaderboard, Fill(14));
    return obj->AddComponent<engine::Button>();
}

MainLayer AddMainButtons(engine::GameObject& layer) {
    MainLayer m{};
    m.root = &layer;
    m.powerCounter = AddTapPowerCounter(*m.root);
    m.sound = AddSoundButton(*m.root);
    m.leaderboard = AddLeaderboardButton(*m.root);
    m.shop = AddBigButton(*m.root, "EggShopButton", -340, art::IconKind::Shop, "MAIN_BUTTON_SHOP", BlueButton())
                 ->AddComponent<engine::Button>();
    // Shown from the start: a player who comes back from the collector scene has unlocked it, and the
    // collector announces its state only once a run, on the first load.
    m.collector = AddBigButton(*m.root, "CoinsCollectorButton", 340, art::IconKind::Collector,
                               "MAIN_BUTTON_COINS_COLLECTOR", CreamPanel(), {0.42f, 0.2f, 0.06f, 1});
    m.collector->AddComponent<GoToSceneButton>()->scene = SCENE_NAME::CoinsCollector;
    return m;
}

}  // namespace

engine::GameObject& AddMainScreenLayer(engine::Transform& canvas) { return *AddChild(canvas, "MainScreen", Fill()); }

void AddMainScreens(engine::Engine& engine, engine::Transform& canvas, engine::GameObject& mainLayer) {
    MainLayer main = AddMainButtons(mainLayer);
    // The shop screen's buttons start before the controller hides their layer, so that they are ready when
    // the camera first arrives.
    ShopLayer shop = AddShopLayer(canvas);
    AddPowerUpPanel(engine, *main.root);
    AddSettingsPanel(engine, *main.root);
    AddStatisticsPanel(engine, *main.root);

    engine::GameObject* obj = engine.CreateObject("UIController");
    auto* games = obj->AddComponent<GPlayGames>();
    auto* ui = obj->AddComponent<UIController>();
    ui->_showLeaderboardButton = main.leaderboard;
    ui->_soundButton = main.sound;
    ui->_coinsCollectorButton = main.collector;
    ui->_powerCounterText = main.powerCounter;
    ui->_eggShopButton = main.shop;
    ui->_eggShopButtonBack = shop.back;
    ui->_shopItemPrev = shop.prev;
    ui->_shopItemNext = shop.next;
    ui->_shopScreen = shop.root;
    ui->_mainScreen = main.root;
    ui->_gPlayGames = games;
}

}  // namespace scenes
