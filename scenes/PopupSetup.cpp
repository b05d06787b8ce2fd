/*
 * Builds two unrelated parts of the main scene. AddPopups makes a canvas of its own and hands the
 * overlay controller on it the templates it shows popups from. AddTestPanel puts a column of
 * buttons on a canvas it is given and wires them to UITestController. The panel's labels are made
 * without translated text: each is queued with its key in TestPanelCaptions, which writes them all
 * when the scene starts.
 */
#include "scenes/PopupSetup.h"

#include "gameplay/GameManager.h"
#include "localization/Lang.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "scenes/templates/PopupTemplates.h"
#include "scenes/templates/UiParts.h"
#include "ui/UITestController.h"
#include "ui/popups/UIOverlayController.h"

namespace scenes {
namespace {

using engine::Vec2;
using templates::CaptionedButton;

// Over the main screen (0) and the rising tap labels (10).
constexpr int kPopupCanvasOrder = 20;

// A test button whose caption the panel's translations fill in at start.
engine::Button* AddTestButton(engine::GameObject& panel, const char* name, float top, const char* key,
                              std::vector<std::pair<engine::Text*, std::string>>& captions) {
    // `top` is measured down from the panel's top edge. The callers step it by 94 (120, 214,
    // 308...), so buttons 84 high stand 10 apart.
    CaptionedButton b =
        templates::AddButton(panel, name, {0.5f, 1}, {0, -top}, {340, 84}, {0.2f, 0.45f, 0.75f, 0.95f}, 31);
    // The list belongs to the panel's TestPanelCaptions; a caption left out of it would have no
    // text set here.
    captions.push_back({b.caption, key});
    return b.button;
}

// Fills the panel's captions from the translation table when the scene starts.
class TestPanelCaptions : public engine::Component {
public:
    std::vector<std::pair<engine::Text*, std::string>> captions;
    void Start() override;
};

void TestPanelCaptions::Start() {
    // Without a Lang instance the raw key is shown, so a label is still recognisable. The texts
    // are written once, and nothing here follows a later change of language.
    for (auto& [label, key] : captions) label->text = Lang::Instance ? Lang::Instance->GetTranslation(key) : key;
}

}  // namespace

void AddPopups(engine::Engine& engine) {
    engine::GameObject* canvas = engine.CreateObject("PopupCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kPopupCanvasOrder;
    engine::GameObject* overlay = templates::AddFilling(*canvas, "UIOverlay");
    // The centre is 340 right of the bottom's middle and 60 + 125 = 185 up: half the height of a
    // 250-high button that stands 60 above the edge.
    const templates::PopupTemplates t =
        templates::MakePopupTemplates(kCoinsCollectorButtonAnchor, kCoinsCollectorButtonCentre);
    auto* controller = overlay->AddComponent<UIOverlayController>();
    controller->_backdropFullScreenPrefab = t.backdrop;
    controller->_spotlightCoinsCollectorButtonPrefab = t.spotlight;
    controller->_popupPrefab = t.frame;
    controller->_popupCCDelay = 3;
    controller->_bodyCoinCollectorUnlockedPrefab = t.bodyCollectorUnlocked;
    controller->_bodyDiamondsDailyPrefab = t.bodyDiamondsDaily;
    controller->_bodyChristmasPrefab = t.bodyChristmas;
    controller->_bodyWelcomeBackPrefab = t.bodyWelcomeBack;
}

void AddTestPanel(engine::Engine& engine, engine::Transform& canvas) {
    engine::GameObject* panel =
        templates::AddPlaced(canvas.gameObject(), "TestPanel", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 120}, {370, 700});
    templates::AddPanel(*panel, {0.05f, 0.08f, 0.16f, 0.72f}, 28, true);
    auto* captions = panel->AddComponent<TestPanelCaptions>();
    // Anchored to both top corners, so the size is relative to the panel: 20 narrower than its
    // 370, which gives 350.
    engine::GameObject* title = templates::AddPlaced(*panel, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 60});
    captions->captions.push_back({templates::AddLabel(*title, 32, engine::Color::white(), true), "TEST_PANEL_TITLE"});

    auto* test = panel->AddComponent<UITestController>();
    // A reference to the component's own list, not a copy: what AddTestButton adds must be there
    // when Start runs.
    auto& c = captions->captions;
    test->_testAddCoinsButton = AddTestButton(*panel, "TestAddCoins", 120, "TEST_ADD_COINS", c);
    test->_testAddPowerButton = AddTestButton(*panel, "TestAddPower", 214, "TEST_ADD_TAP_POWER", c);
    test->_testAddDiamondsButton = AddTestButton(*panel, "TestAddDiamonds", 308, "TEST_ADD_DIAMONDS", c);
    test->_testUnlockCoinsCollector =
        AddTestButton(*panel, "TestUnlockCoinsCollector", 402, "TEST_UNLOCK_COINS_COLLECTOR", c);
    test->_testSetupResetButton = AddTestButton(*panel, "TestResetEggs", 496, "TEST_RESET_EGGS", c);

    // One row along the panel's bottom, 370 - 40 = 330 wide. The caption is aligned to its left
    // and the number, on a child filling the same row, to its right.
    engine::GameObject* taps = templates::AddPlaced(*panel, "TapCount", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 70});
    captions->captions.push_back(
        {templates::AddLabel(*taps, 36, {0.8f, 0.88f, 1, 1}, false, engine::TextAlign::MiddleLeft), "TEST_TAP_COUNT"});
    engine::GameObject* count = templates::AddFilling(*taps, "TapCountText");
    test->_tapCountText = templates::AddLabel(*count, 40, engine::Color::white(), true, engine::TextAlign::MiddleRight);

    // The economy has to be in the scene already. If none is found, the egg setup is left
    // unassigned and the panel is still built.
    if (GameManager* economy = engine.FindObjectOfType<GameManager>()) test->_dragonEggSetup = economy->_dragonEggSetup;
    // Part of every build; a player's run does not show it.
    panel->SetActive(engine.application().developerMode);
}

}  // namespace scenes
