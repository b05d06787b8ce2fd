#include "scenes/ShopScreen.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "scenes/EggBars.h"
#include "scenes/ScreenParts.h"
#include "shop/ShopItemName.h"
#include "ui/LocalizedText.h"

namespace scenes {
namespace {

using engine::Vec2;
using namespace parts;

constexpr Vec2 kArrowSize{150, 150};

// The arrow's button and its picture are on one object: the shop switches both together.
engine::Button* AddArrow(engine::GameObject& layer, const char* name, Vec2 anchor, float x, art::IconKind icon) {
    engine::GameObject* obj = AddChild(layer, name, At(anchor, {x, 0}, kArrowSize));
    auto* image = obj->AddComponent<engine::Image>();
    image->sprite = art::MakeIcon(icon);
    image->preserveAspect = true;
    return obj->AddComponent<engine::Button>();
}

engine::Button* AddBackButton(engine::GameObject& layer) {
    const Vec2 size{260, 110};
    engine::GameObject* obj = AddChild(layer, "ShopBackButton", At({0, 1}, {36, -290}, size));
    engine::Button* button = AddPanelButton(*obj, size, BlueButton());
    engine::Text* caption = AddLabelChild(*obj, "Caption", "BUTTON_BACK", 50, 8);
    caption->gameObject().AddComponent<LocalizedText>()->key = "BUTTON_BACK";
    return button;
}

void AddEggName(engine::GameObject& layer) {
    // Under the egg on show, which the camera frames in the upper middle of the screen.
    engine::GameObject* obj = AddChild(layer, "ShopItemName", At({0.5f, 0.5f}, {0, -200}, {860, 110}));
    AddCounterPanel(*obj);
    obj->AddComponent<ShopItemName>()->_text = AddLabelChild(*obj, "Name", "", 60, 10);
}

}  // namespace

ShopLayer AddShopLayer(engine::Transform& canvas) {
    ShopLayer s;
    s.root = AddChild(canvas, "ShopScreen", Fill());
    s.back = AddBackButton(*s.root);
    s.prev = AddArrow(*s.root, "ShopItemPrevButton", {0, 0.5f}, 30, art::IconKind::ArrowLeft);
    s.next = AddArrow(*s.root, "ShopItemNextButton", {1, 0.5f}, -30, art::IconKind::ArrowRight);
    AddEggName(*s.root);
    return s;
}

}  // namespace scenes
