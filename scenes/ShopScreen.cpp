/*
 * Builds the shop's UI layer under the given canvas and connects its widgets to the objects they
 * drive. AddShopLayer makes a root that fills the canvas, hangs everything else on it, and returns
 * the root with the three navigation buttons, whose presses are left for the caller to connect.
 * The name, buy and select widgets are not returned; they receive their labels, pictures and
 * buttons here by direct assignment to their fields. Buy and select come from one template and
 * share one place on the screen.
 */
#include "scenes/ShopScreen.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "scenes/EggBars.h"
#include "scenes/ScreenParts.h"
#include "shop/EggSelectedButton.h"
#include "shop/ShopBuyButton.h"
#include "shop/ShopItemName.h"
#include "ui/widgets/LocalizedText.h"

namespace scenes {
namespace {

using engine::Vec2;
using namespace parts;

constexpr Vec2 kArrowSize{150, 150};
constexpr Vec2 kShopButtonSize{560, 170};

// The arrow's button and its picture are on one object: the shop switches both together.
engine::Button* AddArrow(engine::GameObject& layer, const char* name, Vec2 anchor, float x, art::IconKind icon) {
    // x is counted from the anchored edge, so the left arrow passes 30 and the right one -30 to
    // stand equally far inside the screen.
    engine::GameObject* obj = AddChild(layer, name, At(anchor, {x, 0}, kArrowSize));
    auto* image = obj->AddComponent<engine::Image>();
    image->sprite = art::IconWhenDrawn(icon);
    image->preserveAspect = true;
    return obj->AddComponent<engine::Button>();
}

engine::Button* AddBackButton(engine::GameObject& layer) {
    const Vec2 size{260, 110};
    engine::GameObject* obj = AddChild(layer, "ShopBackButton", At({0, 1}, {36, -290}, size));
    engine::Button* button = AddPanelButton(*obj, size, BlueButton());
    engine::Text* caption = AddLabelChild(*obj, "Caption", "BUTTON_BACK", 50, 8);
    // The key is given twice: above as the label's first text, here as the entry to translate.
    caption->gameObject().AddComponent<LocalizedText>()->key = "BUTTON_BACK";
    return button;
}

void AddEggName(engine::GameObject& layer) {
    // Under the egg on show, which the camera frames in the upper middle of the screen.
    engine::GameObject* obj = AddChild(layer, "ShopItemName", At({0.5f, 0.5f}, {0, -200}, {860, 110}));
    AddCounterPanel(*obj);
    obj->AddComponent<ShopItemName>()->_text = AddLabelChild(*obj, "Name", "", 60, 10);
}

// The widget sits on an object that stays active and its wrapper, the button itself, is what hiding
// deactivates: a hidden button still hears every ShopItemChanged and can show itself again.
template <class Widget>
Widget* AddShopButton(engine::GameObject& layer, const char* slotName, const char* name, const art::PanelStyle& look) {
    // Each shop button gets this same place, so buy and select lie on top of each other whenever
    // both wrappers are active.
    engine::GameObject* slot = AddChild(layer, slotName, At({0.5f, 0}, {0, 300}, kShopButtonSize));
    engine::GameObject* wrapper = AddChild(*slot, name, Fill());
    auto* on = AddPanelPicture(*AddChild(*wrapper, "EnabledBG", Fill()), kShopButtonSize, look);
    auto* off = AddPanelPicture(*AddChild(*wrapper, "DisabledBG", Fill()), kShopButtonSize, GreyButton());
    // Both pictures fill the same area, so just one should be on at a time; the button starts in
    // its coloured look.
    off->setEnabled(false);
    auto* button = wrapper->AddComponent<engine::Button>();
    // The wrapper has no picture of its own, so the button is pointed at the coloured one on its
    // child.
    button->targetGraphic = on;
    auto* widget = slot->AddComponent<Widget>();
    widget->_button = button;
    widget->_enabledBG = on;
    widget->_disabledBG = off;
    widget->_wrapper = wrapper;
    return widget;
}

// The price beside its currency's icon.
void AddBuyButton(engine::GameObject& layer) {
    auto* buy = AddShopButton<ShopBuyButton>(layer, "ShopBuyButtonSlot", "ShopBuyButton", GreenButton());
    engine::GameObject& wrapper = *buy->_wrapper;
    buy->icon = AddIcon(wrapper, "CurrencyIcon", art::IconKind::Coin, At({0, 0.5f}, {40, 0}, {110, 110}));
    // On a button 560 wide the price gets 560 - 180 = 380 units, centred 50 right of the middle:
    // from 140 to 520, which leaves the left end to the icon.
    engine::GameObject* price = AddChild(wrapper, "Price", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-180, 0}});
    buy->_text = AddLabel(*price, "", 72);
    // The coin given to the icon above is just its first picture; the widget holds a sprite for
    // each of the two currencies.
    buy->_coinSprite = art::IconWhenDrawn(art::IconKind::Coin);
    buy->_diamondSprite = art::IconWhenDrawn(art::IconKind::Diamond);
}

void AddSelectButton(engine::GameObject& layer) {
    auto* select = AddShopButton<EggSelectedButton>(layer, "EggSelectedButtonSlot", "EggSelectedButton", BlueButton());
    select->_text = AddLabelChild(*select->_wrapper, "Caption", "", 64, 12);
}

}  // namespace

ShopLayer AddShopLayer(engine::Transform& canvas) {
    ShopLayer s;
    s.root = AddChild(canvas, "ShopScreen", Fill());
    s.back = AddBackButton(*s.root);
    s.prev = AddArrow(*s.root, "ShopItemPrevButton", {0, 0.5f}, 30, art::IconKind::ArrowLeft);
    s.next = AddArrow(*s.root, "ShopItemNextButton", {1, 0.5f}, -30, art::IconKind::ArrowRight);
    AddEggName(*s.root);
    AddBuyButton(*s.root);
    AddSelectButton(*s.root);
    return s;
}

}  // namespace scenes
