/*
 * Describes two reusable object trees as named build functions. Nothing is created when a template
 * is made: each time one is built, its function receives a root object, adds the children and
 * stores pointers to them in the fields of the component on that root. The two fit together
 * through shared size constants, since the panel's grid uses the upgrade button's size as its
 * cell. State that varies, such as texts, icons and which background shows, is left to those
 * components.
 */
#include "scenes/CollectorTemplates.h"

#include <memory>

#include "collectors/screen/CoinsCollectorUpgradeButton.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"
#include "scenes/UiParts.h"
#include "scenes/animation/AnimatorControllers.h"
#include "scenes/art/Icons.h"
#include "ui/widgets/GridLayout.h"
#include "ui/widgets/SlideUpView.h"

namespace scenes {
namespace {

using engine::Color;
using engine::TextAlign;
using engine::Vec2;
using ui::Place;

const Color kInk{0.33f, 0.18f, 0.06f, 1};

// The price row: the icon at its left and the number beside it. The advert kinds move the icon 45 units in
// from the row's left edge and 5 down from its top, which centres it in a row of this size.
constexpr Vec2 kPriceRowSize{160, 80};
// The centring follows from both sizes: (160 - 70) / 2 = 45 across and (80 - 70) / 2 = 5 down.
// Resizing the row or the icon means changing the advert kinds' offsets too.
constexpr Vec2 kPriceIconSize{70, 70};

// The root keeps the components while everything visible hangs under one section object, so the
// whole look can be switched off without disabling the button's own logic.
void BuildUpgradeButton(engine::GameObject& root) {
    engine::RectTransform::Ensure(root).setSizeDelta(kUpgradeButtonSize);
    auto* upgrade = root.AddComponent<CoinsCollectorUpgradeButton>();
    auto* button = root.AddComponent<engine::Button>();

    engine::GameObject* section = ui::AddChild(root, "Section", Place::Fill());
    upgrade->_section = section;
    engine::GameObject* on = ui::AddChild(*section, "BgEnable", Place::Fill());
    // The root has no image of its own, so the button is told which graphic to use.
    button->targetGraphic = ui::AddImage(*on, ui::Background(ui::Look::Gold, kUpgradeButtonSize), true);
    upgrade->bgEnable = on;
    engine::GameObject* off = ui::AddChild(*section, "BgDisable", Place::Fill());
    // Fills the same area as the enabled background and starts hidden; both come before the icons
    // and texts, which are therefore drawn over whichever one is showing.
    ui::AddImage(*off, ui::Background(ui::Look::Grey, kUpgradeButtonSize), true);
    off->SetActive(false);
    upgrade->bgDisable = off;

    engine::GameObject* icon = ui::AddChild(*section, "IconValue", Place::At(0, 1, {40, -28}, {120, 120}));
    engine::RectTransform::Ensure(*icon).setPivot({0, 1});
    upgrade->IconValueImage = ui::AddRawImage(*icon);
    // The icon spans 40 to 160 across, so the value starts 20 after it and ends at 460, just
    // inside the 470 wide button.
    engine::GameObject* value = ui::AddChild(*section, "TextValue", Place::At(0, 1, {180, -28}, {280, 120}));
    engine::RectTransform::Ensure(*value).setPivot({0, 1});
    upgrade->textValue = ui::AddLabel(*value, {60, kInk, TextAlign::MiddleLeft});

    engine::GameObject* row = ui::AddChild(*section, "PriceRow", Place::At(0.5f, 0, {0, 24}, kPriceRowSize));
    engine::RectTransform::Ensure(*row).setPivot({0.5f, 0});
    engine::GameObject* priceIcon = ui::AddChild(*row, "IconPrice", Place::At(0, 0.5f, {0, 0}, kPriceIconSize));
    engine::RectTransform::Ensure(*priceIcon).setPivot({0, 0.5f});
    upgrade->IconPriceImage = ui::AddRawImage(*priceIcon);
    // Starts 12 after the 70 wide icon, when the icon is in its place at the row's left edge.
    engine::GameObject* price = ui::AddChild(*row, "TextPrice", Place::At(0, 0.5f, {82, 0}, {110, 80}));
    engine::RectTransform::Ensure(*price).setPivot({0, 0.5f});
    upgrade->textPrice = ui::AddLabel(*price, {56, kInk, TextAlign::MiddleLeft});

    // Takes the same place as the price row, 24 above the bottom edge, so only one of the two
    // should show at a time. A new button starts with the price.
    engine::GameObject* bought = ui::AddChild(*section, "TextBought", Place::At(0.5f, 0, {0, 24}, {420, 80}));
    engine::RectTransform::Ensure(*bought).setPivot({0.5f, 0});
    upgrade->textBought = ui::AddLabel(*bought, {50, kInk});
    bought->SetActive(false);
}

void BuildUpgradePanel(engine::GameObject& root) {
    // The open panel rests 20 above the screen's bottom edge, which puts its top at 1150. The
    // hidden offset is -(1130 + 60) = -1190, so the top then lies 40 below the edge and nothing
    // peeks in.
    engine::RectTransform::Ensure(root).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20}, kUpgradePanelSize);
    // The sheet takes the presses that land on it, so the screen's buttons under it stay untouched.
    ui::AddImage(root, ui::Background(ui::Look::Sheet, kUpgradePanelSize), true);
    auto* view = root.AddComponent<SlideUpView>();
    // Out of view: the panel's whole height and a margin below its place.
    view->animator = root.AddComponent<engine::Animator>(controllers::SlidePanel({0, -(kUpgradePanelSize.y + 60), 0}));

    const ui::LabelStyle title{76, Color{0.4f, 0.2f, 0.05f, 1}};
    // The dark copy sits 4 to the right of and 6 below the orange one and is added first, which
    // gives the title a shadow. Both labels need the same text and font size to line up.
    engine::GameObject* back = ui::AddChild(root, "TitlePowerUp", Place::At(0.5f, 1, {4, -96}, {800, 110}));
    view->_titlePowerUp = ui::AddLabel(*back, title);
    engine::GameObject* front = ui::AddChild(root, "TitlePowerUpFront", Place::At(0.5f, 1, {0, -90}, {800, 110}));
    view->_titlePowerUpFront = ui::AddLabel(*front, {76, Color{0.96f, 0.56f, 0.1f, 1}});

    engine::GameObject* close = ui::AddChild(root, "ButtonClose", Place::At(1, 1, {-30, -30}, {120, 120}));
    engine::RectTransform::Ensure(*close).setPivot({1, 1});
    ui::AddImage(*close, ui::Icon(art::IconKind::Close), true)->preserveAspect = true;
    view->buttonClose = close->AddComponent<engine::Button>();

    // Stretched inside the sheet to 1000 by 910, with 200 left free at the top for the titles and
    // the close button. Two columns need 2 * 470 + 36 = 976 of the width, and three rows need 10 +
    // 3 * 250 + 2 * 36 = 832 of the height; a fourth row would not fit.
    engine::GameObject* body = ui::AddChild(root, "Body", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -90}, {-40, -220}});
    auto* grid = body->AddComponent<GridLayout>();
    grid->cellSize = kUpgradeButtonSize;
    grid->spacing = {36, 36};
    grid->columns = kUpgradeColumns;
    grid->paddingTop = 10;
    view->_bodyContainer = body;
}

}  // namespace

// Each call returns a separate template object; the caller shares its ownership.
engine::TemplatePtr MakeUpgradeButtonTemplate() {
    auto t = std::make_shared<engine::Template>();
    t->name = "UpgradeButton";
    t->build = BuildUpgradeButton;
    return t;
}

engine::TemplatePtr MakeUpgradePanelTemplate() {
    auto t = std::make_shared<engine::Template>();
    t->name = "CoinsCollectorPowerUpPanel";
    t->build = BuildUpgradePanel;
    return t;
}

}  // namespace scenes
