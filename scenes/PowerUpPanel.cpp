/*
 * Builds the button that opens the tap power panel and the panel itself, then hands the parts to
 * PowerUpView, which runs them. The panel is a picture with a slide animator, a two-layer title, a
 * close button and five rows. Four rows are purchases and the last is the advert; all go through
 * AddRow, AddValue and AddClickable, so they share one layout and one order of children. Later
 * children are drawn over earlier ones, which the title and the disabled look rely on.
 */
#include "scenes/PowerUpPanel.h"

#include <string>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "scenes/ScreenParts.h"
#include "scenes/animation/AnimatorControllers.h"
#include "shop/PowerUpView.h"
#include "ui/widgets/LocalizedText.h"

namespace scenes {
namespace {

using engine::Vec2;
using engine::Vec3;
using namespace parts;

// Canvas units. The panel stands on the bottom edge; hidden, it waits its own height and more below it.
constexpr float kPanelHeight = 1240;
// 1240 + 160 = 1400 down, so the hidden panel's top edge is 160 below the screen's bottom.
constexpr Vec3 kHiddenOffset{0, -(kPanelHeight + 160), 0};
constexpr float kSlideSeconds = 0.35f;
constexpr Vec2 kRowSize{920, 170};
// Top edges of the rows, from the panel's top. Rows 170 high at a step of 196 leave gaps of 26;
// the fifth starts at -190 - 4 * 196 = -974 and ends at -1144, within the panel's 1240.
constexpr float kFirstRowY = -190, kRowStep = 196;
constexpr Vec2 kBuySize{400, 130};

engine::GameObject* AddRow(engine::GameObject& panel, const std::string& name, int index) {
    engine::GameObject* row = AddChild(panel, name, At({0.5f, 1}, {0, kFirstRowY - kRowStep * float(index)}, kRowSize));
    AddRounded(*row, {0.55f, 0.32f, 0.14f, 0.16f}, 30);
    return row;
}

// The row's first child: what it adds, "+N" beside the tap power icon.
void AddValue(engine::GameObject& row, const std::string& text) {
    // The text is aligned to the right of this 360-wide box because the icon takes the first 110
    // units at its left.
    engine::GameObject* value = AddChild(row, "Value", At({0, 0.5f}, {40, 0}, {360, 130}));
    AddLabel(*value, text, 72, engine::TextAlign::MiddleRight)->color = {0.42f, 0.2f, 0.06f, 1};
    AddIcon(*value, "TapPowerIcon", art::IconKind::TapPower, At({0, 0.5f}, {0, 0}, {110, 110}));
}

// The row's second child, the clickable part: its normal look first, its disabled look second, then the
// caption and the icon beside it.
engine::GameObject* AddClickable(engine::GameObject& row, const std::string& name, const art::PanelStyle& look,
                                 art::IconKind icon) {
    engine::GameObject* obj = AddChild(row, name, At({1, 0.5f}, {-24, 0}, kBuySize));
    engine::Button* button = AddPanelButton(*obj, kBuySize, look);
    // Only the image is switched off, not its object, so the grey look is shown by enabling that
    // image. Being added before the caption and the icon, it covers the normal look and leaves
    // those two visible.
    AddPanelPicture(*AddChild(*obj, "DisabledLook", Fill()), kBuySize, GreyButton())->setEnabled(false);
    engine::GameObject* caption = AddChild(*obj, "Caption", Fill());
    // Narrower than the button by 90 and moved 36 right: of the button's 400 units the caption
    // covers 81 to 391, keeping its centred text off the icon, which covers 18 to 98.
    caption->GetComponent<engine::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {36, 0}, {-90, 0});
    AddLabel(*caption, "", 52);
    AddIcon(*obj, "Icon", icon, At({0, 0.5f}, {18, 0}, {80, 80}));
    (void)button;
    return obj;
}

// `index` counts from 0 and the object names from 1: index 0 makes "PowerUp1" with "BuyPowerUp1"
// in it. The row is returned, not the button inside it.
engine::GameObject* AddPurchase(engine::GameObject& panel, int index, int value) {
    engine::GameObject* row = AddRow(panel, "PowerUp" + std::to_string(index + 1), index);
    AddValue(*row, "+" + std::to_string(value));
    AddClickable(*row, "BuyPowerUp" + std::to_string(index + 1), GreenButton(), art::IconKind::Coin);
    return row;
}

// Takes row 4, straight after the purchases' 0 to 3; a fifth purchase would need this moved down
// and a taller panel.
engine::GameObject* AddAdvertSection(engine::GameObject& panel, int bonus) {
    engine::GameObject* row = AddRow(panel, "PowerUpAd", 4);
    AddValue(*row, "+" + std::to_string(bonus));
    engine::GameObject* button = AddClickable(*row, "AdButton", BlueButton(), art::IconKind::Video);
    // Looked up by name, so it must stay the name AddClickable gives the caption.
    engine::GameObject* caption = &button->transform().Find("Caption")->gameObject();
    // "Watch an ad" is short; its Russian takes two lines.
    auto* text = caption->GetComponent<engine::Text>();
    // Down from the 52 that AddClickable sets, so that two wrapped lines fit the button's 130
    // units of height.
    text->fontSize = 38;
    text->wrap = true;
    caption->AddComponent<LocalizedText>()->key = "ADVERT_BUTTON_WATCH";
    return row;
}

// The title is drawn twice: a brown copy 4 right and 5 down, made first so it lies behind, then
// the golden one. Both start empty and the view holds both, since a title has to be written to the
// two alike.
void AddTitle(engine::GameObject& panel, PowerUpView& view) {
    const Place place = At({0.5f, 1}, {0, -40}, {760, 110});
    Place shadow = place;
    shadow.position = shadow.position + Vec2{4, -5};
    view._titlePowerUp = AddLabel(*AddChild(panel, "Title", shadow), "", 80);
    view._titlePowerUp->color = {0.55f, 0.32f, 0.14f, 1};
    view._titlePowerFront = AddLabel(*AddChild(panel, "TitleFront", place), "", 80);
    view._titlePowerFront->color = {1.0f, 0.8f, 0.26f, 1};
}

engine::Button* AddCloseButton(engine::GameObject& panel) {
    engine::GameObject* obj = AddChild(panel, "PowerUpCloseButton", At({1, 1}, {-28, -28}, {110, 110}));
    auto* image = obj->AddComponent<engine::Image>();
    image->sprite = art::IconWhenDrawn(art::IconKind::Close);
    image->preserveAspect = true;
    return obj->AddComponent<engine::Button>();
}

// Spans 150 units either side of the middle. The coins collector button, as wide and centred 340
// to the right, starts at 190, which leaves 40 between them.
engine::Button* AddOpenButton(engine::GameObject& mainLayer) {
    const Vec2 size{300, 250};
    engine::GameObject* obj = AddChild(mainLayer, "OpenPowerUpsButton", At({0.5f, 0}, {0, 60}, size));
    engine::Button* button = AddPanelButton(*obj, size, GreenButton());
    AddIcon(*obj, "Icon", art::IconKind::TapPower, At({0.5f, 1}, {0, -22}, {130, 130}));
    engine::GameObject* caption = AddChild(*obj, "Caption", At({0.5f, 0}, {0, 24}, {280, 70}));
    AddLabel(*caption, "", 46);
    caption->AddComponent<LocalizedText>()->key = "MAIN_BUTTON_POWER_UP";
    return button;
}

}  // namespace

void AddPowerUpPanel(engine::Engine& engine, engine::GameObject& mainLayer) {
    engine::Button* open = AddOpenButton(mainLayer);

    // Over the main screen; the tap labels' canvas stays above, though no tap reaches the egg while it is up.
    engine::GameObject* canvas = engine.CreateObject("PowerUpCanvas");
    // Between the main screen's canvas (0) and the tap labels' (10); the popups' canvas (20)
    // covers the panel too.
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 5;
    // Stretched between the bottom corners, less 40: 1040 wide on the 1080 reference canvas, the
    // width its picture is painted for. On another width the picture is scaled.
    engine::GameObject* panel =
        AddChild(*canvas, "PowerUpPanel", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, kPanelHeight}});
    // The panel takes presses itself, so one that lands between its buttons does not go through to
    // the main screen.
    AddPanelPicture(*panel, {1040, kPanelHeight}, CreamPanel())->raycastTarget = true;
    panel->AddComponent<engine::Animator>(controllers::SlidePanel(kHiddenOffset, kSlideSeconds))->applyRootMotion =
        false;

    auto* view = panel->AddComponent<PowerUpView>();
    view->sleepWhenHidden = true;
    view->openPowerUpsButton = open;
    view->closeButton = AddCloseButton(*panel);
    AddTitle(*panel, *view);
    // The amounts printed on the purchase rows are PowerUpView's own constants, so the labels
    // follow a change made there.
    view->powerUpButton1 = AddPurchase(*panel, 0, PowerUpView::tapPower1);
    view->powerUpButton2 = AddPurchase(*panel, 1, PowerUpView::tapPower2);
    view->powerUpButton3 = AddPurchase(*panel, 2, PowerUpView::tapPower3);
    view->powerUpButton4 = AddPurchase(*panel, 3, PowerUpView::tapPower4);
    view->powerUpButtonAd = AddAdvertSection(*panel, 5);
    view->_rewardedAdPeroid = 10;
}

}  // namespace scenes
