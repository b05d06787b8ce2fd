/*
 * Builders that add a child object or a component and return a pointer to it, so that the caller
 * can adjust the rest. AddButton is put together from the others: a placed object, a panel, the
 * button itself and a label filling it.
 */
#include "scenes/templates/UiParts.h"

#include "platform/engine/ui/RectTransform.h"

namespace scenes::templates {

using engine::Vec2;

engine::GameObject* AddPlaced(engine::GameObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                              Vec2 position, Vec2 size) {
    engine::GameObject* obj = parent.engine().CreateObject(name, &parent.transform());
    engine::RectTransform::Ensure(*obj).Set(anchorMin, anchorMax, pivot, position, size);
    return obj;
}

engine::GameObject* AddFilling(engine::GameObject& parent, const char* name, float margin) {
    // The anchors are the parent's corners, so the size given is a difference from the parent's: a
    // margin of 22 in a 120-unit square leaves 120 - 44 = 76.
    return AddPlaced(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin});
}

engine::Image* AddPanel(engine::GameObject& obj, engine::Color color, float cornerRadius, bool takesPresses) {
    auto* image = obj.AddComponent<engine::Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    image->raycastTarget = takesPresses;
    return image;
}

engine::Text* AddLabel(engine::GameObject& obj, float fontSize, engine::Color color, bool bold,
                       engine::TextAlign align) {
    auto* text = obj.AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->bold = bold;
    text->alignment = align;
    // Presses go through to what lies beneath, so a caption does not block its own button.
    text->raycastTarget = false;
    return text;
}

CaptionedButton AddButton(engine::GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                          engine::Color color, float fontSize) {
    engine::GameObject* obj = AddPlaced(parent, name, anchor, anchor, {0.5f, 0.5f}, position, size);
    // The panel is the part that takes the button's presses. Its corners follow the height: 150
    // gives a radius of 45.
    AddPanel(*obj, color, size.y * 0.3f, true);
    CaptionedButton b;
    b.button = obj->AddComponent<engine::Button>();
    engine::GameObject* label = AddFilling(*obj, "Text", 8);
    b.caption = AddLabel(*label, fontSize, engine::Color::white(), true);
    return b;
}

}  // namespace scenes::templates
