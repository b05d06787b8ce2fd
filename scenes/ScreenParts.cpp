/*
 * Makes the placed objects, labels, pictures and buttons that the main scene's panels are put
 * together from. AddChild creates an object and sets its rect; most other helpers add one
 * component to an object they are given, or to a child they make first, and return it for the
 * caller to adjust. Painted panels go through a cache shared by the whole process, so equal
 * buttons use one texture.
 */
#include "scenes/ScreenParts.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace scenes::parts {

// Where the two anchors differ, the size is added to the span between them instead of being the
// size itself: Fill(10) passes -20 and comes out 10 smaller on each side.
engine::GameObject* AddChild(engine::Transform& parent, const std::string& name, const Place& place) {
    engine::GameObject* obj = parent.gameObject().engine().CreateObject(name, &parent);
    engine::RectTransform::Ensure(*obj).Set(place.anchorMin, place.anchorMax, place.pivot, place.position, place.size);
    return obj;
}

engine::GameObject* AddChild(engine::GameObject& parent, const std::string& name, const Place& place) {
    return AddChild(parent.transform(), name, place);
}

// Labels stay on one line and ignore presses, so a press on a caption reaches the button under it.
// A caller that needs two lines sets `wrap` on the result.
engine::Text* AddLabel(engine::GameObject& obj, const std::string& text, float fontSize, engine::TextAlign align) {
    auto* label = obj.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = true;
    label->alignment = align;
    label->wrap = false;
    label->raycastTarget = false;
    return label;
}

engine::Text* AddLabelChild(engine::GameObject& obj, const std::string& name, const std::string& text, float fontSize,
                            float inset) {
    return AddLabel(*AddChild(obj, name, Fill(inset)), text, fontSize);
}

engine::Image* AddRounded(engine::GameObject& obj, engine::Color color, float cornerRadius, bool raycastTarget) {
    auto* image = obj.AddComponent<engine::Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    image->raycastTarget = raycastTarget;
    return image;
}

namespace {

// Must compare each field that affects the painting: with one left out, two different looks would
// share the first one's picture.
bool SameStyle(const art::PanelStyle& a, const art::PanelStyle& b) {
    return a.top == b.top && a.bottom == b.bottom && a.border == b.border && a.cornerRadius == b.cornerRadius &&
           a.borderWidth == b.borderWidth;
}

// A screen has rows of the same button in the same look, so a panel of one size and style is painted once
// and its pixels shared by every picture that shows it, for as long as one does.
engine::TexturePtr SharedPanel(int width, int height, const art::PanelStyle& style) {
    struct Painted {
        int width, height;
        art::PanelStyle style;
        // Weak, so the cache does not keep a texture alive once the last picture showing it is
        // gone.
        std::weak_ptr<const engine::Texture> texture;
    };
    static std::vector<Painted> painted;
    // Entries whose texture has died are dropped on each call, which keeps the list from growing
    // as scenes come and go.
    std::erase_if(painted, [](const Painted& p) { return p.texture.expired(); });
    for (const Painted& p : painted) {
        if (p.width != width || p.height != height || !SameStyle(p.style, style)) continue;
        // Locking gives the caller a share in the texture before it is returned.
        if (engine::TexturePtr texture = p.texture.lock()) return texture;
    }
    engine::TexturePtr texture = art::PanelWhenDrawn(width, height, style);
    painted.push_back({width, height, style, texture});
    return texture;
}

}  // namespace

engine::Image* AddPanelPicture(engine::GameObject& obj, engine::Vec2 size, const art::PanelStyle& style) {
    auto* image = obj.AddComponent<engine::Image>();
    // Painted at half the canvas size: the picture's own pixels at the usual 540-pixel-wide window.
    image->sprite = SharedPanel(std::max(8, int(size.x / 2)), std::max(8, int(size.y / 2)), style);
    return image;
}

engine::Image* AddIcon(engine::GameObject& obj, const std::string& name, art::IconKind kind, const Place& place) {
    auto* image = AddChild(obj, name, place)->AddComponent<engine::Image>();
    image->sprite = art::IconWhenDrawn(kind);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// The three button looks have the same corners and border, so one laid over another, as a disabled
// or chosen look is, covers it exactly.
art::PanelStyle GreenButton() { return {{0.55f, 0.86f, 0.36f}, {0.2f, 0.62f, 0.2f}, {0.1f, 0.36f, 0.12f}, 14, 3}; }
art::PanelStyle BlueButton() { return {{0.45f, 0.72f, 1.0f}, {0.16f, 0.42f, 0.86f}, {0.08f, 0.2f, 0.5f}, 14, 3}; }
art::PanelStyle GreyButton() { return {{0.72f, 0.72f, 0.74f}, {0.5f, 0.5f, 0.53f}, {0.3f, 0.3f, 0.33f}, 14, 3}; }
art::PanelStyle CreamPanel() { return {{1.0f, 0.96f, 0.86f}, {0.98f, 0.85f, 0.62f}, {0.55f, 0.32f, 0.14f}, 24, 4}; }

// `size` only sets how the picture is painted; the object's rect must already have been given the
// same size.
engine::Button* AddPanelButton(engine::GameObject& obj, engine::Vec2 size, const art::PanelStyle& style) {
    AddPanelPicture(obj, size, style);
    return obj.AddComponent<engine::Button>();
}

}  // namespace scenes::parts
