/*
 * Builds overlay screens out of engine objects. A caller opens the canvas first, then hangs labels
 * and buttons on the returned root, beside the panel that fills it. Labels and captions ignore
 * raycasts, leaving presses to the button backgrounds and the panel.
 */
#include "platform/sdk/OverlayUi.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace sdk::overlay {
namespace {

constexpr engine::Color kPanel{0.04f, 0.05f, 0.08f, 0.94f};
constexpr engine::Color kButton{0.22f, 0.42f, 0.78f, 1.0f};
constexpr engine::Color kLabel{1.0f, 1.0f, 1.0f, 1.0f};

// Places the element with its centre `fromTop` below its parent's top centre.
void PlaceFromTop(engine::GameObject& obj, engine::Vec2 fromTop, engine::Vec2 size) {
    // Both anchors sit at the parent's top centre and y grows upwards, hence the sign change: a
    // label asked for at 560 gets the position (0, -560).
    engine::RectTransform::Ensure(obj).Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {fromTop.x, -fromTop.y}, size);
}

}  // namespace

engine::GameObject* OpenCanvas(engine::Engine& engine, const std::string& name) {
    engine::GameObject* root = engine.CreateObject(name);
    // Scene loads leave the root alone, so whoever opens the overlay has to destroy it.
    engine.DontDestroyOnLoad(root);
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    // An event system added here sits on the root and goes away with it.
    if (!engine::EventSystem::current(engine)) root->AddComponent<engine::EventSystem>();

    engine::GameObject* panel = engine.CreateObject("Panel", &root->transform());
    // Anchors at opposite corners with no extra size stretch the panel over the whole root.
    engine::RectTransform::Ensure(*panel).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* image = panel->AddComponent<engine::Image>();
    image->color = kPanel;
    image->raycastTarget = true;  // nothing under the overlay can be pressed
    return root;
}

engine::Text* AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text, float y,
                       float fontSize, engine::Vec2 size) {
    engine::GameObject* obj = parent.engine().CreateObject(name, &parent.transform());
    PlaceFromTop(*obj, {0, y}, size);
    auto* label = obj->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAlign::MiddleCenter;
    label->color = kLabel;
    // The text would otherwise compete with the buttons for presses.
    label->raycastTarget = false;
    return label;
}

engine::Button* AddButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                          engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick) {
    engine::GameObject* obj = parent.engine().CreateObject(name, &parent.transform());
    PlaceFromTop(*obj, position, size);
    auto* background = obj->AddComponent<engine::Image>();
    background->color = kButton;
    background->cornerRadius = 24;
    auto* button = obj->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));

    engine::GameObject* text = parent.engine().CreateObject("Label", &obj->transform());
    engine::RectTransform::Ensure(*text).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* caption = text->AddComponent<engine::Text>();
    caption->text = label;
    // The caption scales with the button's height: 130 units give a size of 58.5.
    caption->fontSize = size.y * 0.45f;
    caption->alignment = engine::TextAlign::MiddleCenter;
    caption->bold = true;
    caption->color = kLabel;
    caption->raycastTarget = false;
    return button;
}

// The button's own object carries just an image and the button, so the search ends at the caption
// child.
engine::Text* LabelOf(engine::Button& button) { return button.gameObject().GetComponentInChildren<engine::Text>(true); }

}  // namespace sdk::overlay
