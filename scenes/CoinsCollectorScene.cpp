/*
 * Lays the collector screen out in code: small builders each add one group of objects to a shared
 * canvas, and the last step of the screen builder hands the buttons and texts to the controller.
 * No game rules live here; the builders only place, style and wire components. Child order is
 * drawing order, so the sequence of calls matters: the sky goes in first and the upgrade panel
 * last. The upgrade definitions pass straight through to the panel's view, which also receives
 * templates to build from instead of finished objects.
 */
#include "scenes/CoinsCollectorScene.h"

#include "collectors/screen/CoinsBar.h"
#include "collectors/screen/CoinsCollectorPowerUpView.h"
#include "collectors/screen/CoinsCollectorUIController.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/engine/scene3d/Camera.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "scenes/AudioSetup.h"
#include "scenes/CollectorTemplates.h"
#include "scenes/CollectorsSetup.h"
#include "scenes/EggBars.h"
#include "scenes/UiParts.h"
#include "scenes/art/Backdrop.h"
#include "scenes/art/Icons.h"
#include "ui/widgets/CameraController.h"
#include "ui/widgets/GameIconAnim.h"
#include "ui/widgets/GoToSceneButton.h"
#include "ui/widgets/GridLayout.h"

namespace scenes {
namespace {

using engine::Color;
using engine::TextAlign;
using engine::Vec2;
using ui::Place;

// Dark ink is for the small hint on the gold review button; white is for text over the darker
// looks and the sky.
const Color kInk{0.33f, 0.18f, 0.06f, 1};
const Color kLight{1, 1, 1, 1};
// Below the counters (150 from the top, 110 tall): the column of the screen, top to bottom.
constexpr float kTitleY = -300, kPictureY = -440, kBarLabelY = -790, kBarY = -870, kRateY = -985;
// Offsets run down from the canvas's top edge, and each step must exceed the height of the element
// it leaves: the picture is 320 tall and the bar's label starts 350 below it, the take row is 170
// tall and the next button starts 210 below it. Making an element taller means moving everything
// under it.
constexpr float kTakeY = -1130, kUpgradeY = -1340, kReviewY = -1530;
constexpr Vec2 kTakeSize{470, 170}, kUpgradeSize{600, 150}, kReviewSize{780, 190};

// Returns the canvas's transform, the parent of everything the other builders add. It must run
// before them, both for that reason and because the backdrop has to be the first child.
engine::Transform& AddCanvas(engine::Engine& engine) {
    engine::GameObject* canvas = engine.CreateObject("CollectorCanvas");
    canvas->AddComponent<engine::Canvas>();
    engine.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    // The sky of the main scene behind everything, so the two screens feel like one place.
    engine::GameObject* sky = ui::AddChild(engine, canvas->transform(), "Backdrop", Place::Fill());
    ui::AddImage(*sky, art::MakeSkyTexture());
    return canvas->transform();
}

void AddCamera(engine::Engine& engine) {
    engine::GameObject* obj = engine.CreateObject("Main Camera");
    obj->AddComponent<engine::Camera>()->backgroundColor = {0.36f, 0.62f, 0.9f, 1};
    obj->AddComponent<CameraController>();
}

// A button: its background (the first image, so the normal look), for an advert button the disabled look
// (the second image) and the film strip, and the caption, drawn last.
struct ButtonParts {
    // Both pointers are borrowed: the components belong to their scene objects, and this pair only
    // carries them to the wiring at the end of AddScreen.
    engine::Button* button;
    engine::Text* caption;
};
// `y` is measured from the parent's top edge, with the button centred across. The two buttons in
// the take row pass 0, because the grid there decides their places.
ButtonParts AddButton(engine::Transform& parent, const char* name, float y, Vec2 size, ui::Look look,
                      bool advert = false) {
    engine::Engine& e = parent.gameObject().engine();
    engine::GameObject* obj = ui::AddChild(e, parent, name, Place::At(0.5f, 1, {0, y}, size));
    ui::AddImage(*obj, ui::Background(look, size), true);
    auto* button = obj->AddComponent<engine::Button>();
    float captionInset = 16;
    if (advert) {
        // Made before the film strip and the caption, so that when it is switched on it covers the
        // normal background and leaves those two readable. It starts switched off, with the button
        // looking enabled.
        engine::GameObject* off = ui::AddChild(*obj, "Disabled", Place::Fill());
        ui::AddImage(*off, ui::Background(ui::Look::Grey, size))->setEnabled(false);
        engine::GameObject* icon = ui::AddChild(*obj, "VideoIcon", Place::At(0, 0.5f, {16, 0}, {76, 76}));
        engine::RectTransform::Ensure(*icon).setPivot({0, 0.5f});
        ui::AddImage(*icon, ui::Icon(art::IconKind::Video))->preserveAspect = true;
        captionInset = 8;
    }
    // Beside the film strip, the caption keeps to the rest of the button.
    const float iconRoom = advert ? 90.0f : 0;
    // The label stretches with the button, and its centre shifts by half the icon's room so that
    // only the left side gives way. For a 470 wide advert button the size change is -16 - 90 =
    // -106 and the shift 45, so the caption runs from 98 to 462, clear of the strip that ends at
    // 16 + 76 = 92. A plain button's caption runs from 16 to 454.
    engine::GameObject* label = ui::AddChild(
        *obj, "Caption", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {iconRoom / 2, 0}, {-2 * captionInset - iconRoom, -20}});
    return {button, ui::AddLabel(*label, {48, kLight})};
}

void AddTitleAndPicture(engine::Transform& canvas) {
    engine::Engine& e = canvas.gameObject().engine();
    engine::GameObject* title = ui::AddChild(e, canvas, "CollectorTitle", Place::At(0.5f, 1, {0, kTitleY}, {980, 120}));
    ui::AddLocalizedLabel(*title, {84, kLight}, "COLLECTOR_TITLE", true);
    engine::GameObject* picture =
        ui::AddChild(e, canvas, "CollectorPicture", Place::At(0.5f, 1, {0, kPictureY}, {320, 320}));
    ui::AddImage(*picture, ui::Icon(art::IconKind::Collector, 256))->preserveAspect = true;
    // A glint on the coin at the chest's foot that pulses for ever, round its own middle.
    engine::GameObject* glint =
        ui::AddChild(e, canvas, "CollectorGlint", Place::At(0.5f, 1, {-84, kPictureY - 240}, {56, 56}));
    // With a central pivot the offset above names the glint's middle: 84 left of the centre line
    // and 440 + 240 = 680 below the canvas's top.
    engine::RectTransform::Ensure(*glint).setPivot({0.5f, 0.5f});
    auto* image = ui::AddImage(*glint, art::MakeSparkle(64));
    image->color = {1, 0.97f, 0.8f, 0.9f};
    glint->AddComponent<GameIconAnim>();
}

// The fill bar with "stash/capacity" on it, and its label above.
CoinsBar* AddCoinsBar(engine::Transform& canvas) {
    engine::Engine& e = canvas.gameObject().engine();
    engine::GameObject* caption =
        ui::AddChild(e, canvas, "CoinsBarLabel", Place::At(0.5f, 1, {0, kBarLabelY}, {800, 70}));
    ui::AddLocalizedLabel(*caption, {46, kLight}, "COLLECTOR_LABEL_STASH");

    engine::GameObject* root = ui::AddChild(e, canvas, "CoinsBar", Place::At(0.5f, 1, {0, kBarY}, {820, 96}));
    // There is no texture here or on the fill: a tint and a corner radius make up the whole look.
    auto* back = ui::AddImage(*root, nullptr);
    back->color = {0.16f, 0.12f, 0.1f, 0.75f};
    back->cornerRadius = 40;
    // The 8 unit inset leaves a rim of the dark back visible round the fill, even when the bar is
    // full.
    engine::GameObject* area = ui::AddChild(*root, "Fill Area", Place::Fill(8));
    engine::GameObject* fill = ui::AddChild(*area, "Fill", Place::Fill());
    auto* fillImage = ui::AddImage(*fill, nullptr);
    fillImage->color = {0.96f, 0.6f, 0.1f, 1};  // deep enough for the white numbers over it
    fillImage->cornerRadius = 34;

    auto* slider = root->AddComponent<engine::Slider>();
    // The fill rectangle and the minimum are set before UpdateVisuals, so that the first refresh
    // already works on the right object and range.
    slider->fillRect = fill->GetComponent<engine::RectTransform>();
    slider->interactable = false;  // a bar to read, not a control
    slider->setMinValue(0);
    slider->UpdateVisuals();

    // Added after the fill area, so the numbers are drawn over the fill and not under it.
    engine::GameObject* value = ui::AddChild(*root, "Value", Place::Fill());
    auto* bar = root->AddComponent<CoinsBar>();
    bar->slider = slider;
    bar->currentPointsText = ui::AddLabel(*value, {54, kLight});
    return bar;
}

// The text is left unset here; the returned label goes to the controller as its gold-per-minute
// text.
engine::Text* AddRateLine(engine::Transform& canvas) {
    engine::GameObject* rate = ui::AddChild(canvas.gameObject().engine(), canvas, "GoldPerMinuteText",
                                            Place::At(0.5f, 1, {0, kRateY}, {900, 80}));
    return ui::AddLabel(*rate, {54, Color{1, 0.93f, 0.55f, 1}});
}

void AddBackButton(engine::Transform& canvas) {
    engine::GameObject* back =
        ui::AddChild(canvas.gameObject().engine(), canvas, "BackToTheEggButton", Place::At(0, 0, {30, 30}, {130, 130}));
    // With the pivot in the bottom left corner, the 30, 30 offset is exactly the margin from the
    // screen's two edges.
    engine::RectTransform::Ensure(*back).setPivot({0, 0});
    ui::AddImage(*back, ui::Icon(art::IconKind::ArrowLeft), true)->preserveAspect = true;
    back->AddComponent<GoToSceneButton>()->scene = SCENE_NAME::TheEgg;
}

// Builds only a full-screen holder. The panel and its buttons are not made here: the view gets one
// template for each, with the shared upgrade definitions that say which buttons there are.
void AddUpgradePanel(engine::Transform& canvas, std::shared_ptr<const CoinsCollectorUpgradeSetup> upgrades) {
    // Made last, so the panel is drawn over the whole screen and takes the presses that land on it.
    engine::GameObject* holder =
        ui::AddChild(canvas.gameObject().engine(), canvas, "CoinsCollectorPowerUpView", Place::Fill());
    auto* view = holder->AddComponent<CoinsCollectorPowerUpView>();
    view->_upgradeButtonPrefab = MakeUpgradeButtonTemplate();
    view->_powerUpViewPrefab = MakeUpgradePanelTemplate();
    view->_setup = std::move(upgrades);
}

// Creates the widgets first and the controller last, since the controller is given pointers to
// them.
void AddScreen(engine::Transform& canvas) {
    AddTitleAndPicture(canvas);
    AddCoinsBar(canvas);
    engine::Text* rate = AddRateLine(canvas);

    // Side by side, or the take button alone in the middle while no advert is loaded.
    engine::GameObject* row = ui::AddChild(canvas.gameObject().engine(), canvas, "TakeButtons",
                                           Place::At(0.5f, 1, {0, kTakeY}, {kTakeSize.x * 2 + 30, kTakeSize.y}));
    // The row is exactly as wide as its content: 2 * 470 + 30 = 970. A change to the cell size
    // carries through kTakeSize, but the gap of 30 is written both here and in the row's width.
    auto* grid = row->AddComponent<GridLayout>();
    grid->cellSize = kTakeSize;
    grid->spacing = {30, 0};
    grid->columns = 2;
    ButtonParts take = AddButton(row->transform(), "TakeButton", 0, kTakeSize, ui::Look::Green);
    ButtonParts takeX2 = AddButton(row->transform(), "TakeX2Button", 0, kTakeSize, ui::Look::Purple, true);
    ButtonParts upgrade = AddButton(canvas, "UpgradeButtonOpen", kUpgradeY, kUpgradeSize, ui::Look::Blue);
    // This caption never depends on the collector's state, so it is localized once here. The
    // captions of the two take buttons and the review button get no text here and are handed to
    // the controller.
    ui::Localize(*upgrade.caption, "COLLECTOR_BUTTON_UPGRADES", true);
    ButtonParts review = AddButton(canvas, "ReviewButton", kReviewY, kReviewSize, ui::Look::Gold);
    // Replaces the rectangle AddButton gave the caption, to make room for a second line: the
    // caption takes the upper 55% of the button and the hint the lower 45%. The offsets, 10 down
    // and 14 up, draw the two lines together.
    review.caption->rectTransform()->Set({0, 0.45f}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {-40, -10});
    engine::GameObject* hint =
        ui::AddChild(review.button->gameObject(), "ReviewHint", {{0, 0}, {1, 0.45f}, {0.5f, 0.5f}, {0, 14}, {-60, 0}});
    ui::AddLocalizedLabel(*hint, {34, kInk, TextAlign::MiddleCenter, false}, "COLLECTOR_REVIEW_HINT");
    // Shown after a take while the reward has not been given.
    review.button->gameObject().SetActive(false);

    auto* controller = canvas.gameObject()
                           .engine()
                           .CreateObject("CoinsCollectorUIController")
                           ->AddComponent<CoinsCollectorUIController>();
    // The review button is already inactive at this point; the stored pointer still lets the
    // controller reach it and show it.
    controller->takeButton = take.button;
    controller->takeX2Button = takeX2.button;
    controller->_buttonReview = review.button;
    controller->_goldPerMinuteText = rate;
    controller->_buttonTakeText = take.caption;
    controller->_buttonTakeX2Text = takeX2.caption;
    controller->_buttonReviewText = review.caption;
    controller->_buttonSlideUp = upgrade.button;
}

}  // namespace

// Calls that add to the canvas run from back to front, so a new widget belongs before
// AddUpgradePanel, or it would be drawn over the open panel.
void BuildCoinsCollectorScene(engine::Engine& engine, std::shared_ptr<const CoinsCollectorUpgradeSetup> upgrades) {
    BuildAudioObjects(engine);
    AddCamera(engine);
    engine::Transform& canvas = AddCanvas(engine);
    AddCoinCounter(engine, canvas);
    AddDiamondsCounter(engine, canvas);
    AddScreen(canvas);
    AddBackButton(canvas);
    AddUpgradePanel(canvas, std::move(upgrades));
    engine::InstallLocateOnScreen(engine);
}

}  // namespace scenes
