/*
 * Creates placed UI objects, puts a graphic on them, and keeps the painted pictures they share.
 * AddChild comes first, then one of the label or image functions dresses the object it returned.
 * Icon and Background hand out textures from static maps, each behind its own mutex, and no entry
 * is ever removed. A texture from them may therefore be in use by many elements at once and must
 * not be altered for one of them.
 */
#include "scenes/UiParts.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "scenes/art/Icons.h"
#include "ui/widgets/LocalizedText.h"

namespace scenes::ui {

engine::GameObject* AddChild(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                             const Place& place) {
    engine::GameObject* obj = engine.CreateObject(name, &parent);
    engine::RectTransform::Ensure(*obj).Set(place.anchorMin, place.anchorMax, place.pivot, place.position, place.size);
    return obj;
}

engine::GameObject* AddChild(engine::GameObject& parent, const std::string& name, const Place& place) {
    return AddChild(parent.engine(), parent.transform(), name, place);
}

engine::Text* AddLabel(engine::GameObject& obj, const LabelStyle& style, const std::string& text) {
    auto* label = obj.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = style.fontSize;
    label->color = style.color;
    label->alignment = style.align;
    label->bold = style.bold;
    label->wrap = style.wrap;
    // A label lies over the button it names, so it lets presses through to what is behind it.
    label->raycastTarget = false;
    return label;
}

// Adds a new LocalizedText on the label's own object at every call, so call it once per label; a
// second call would leave two components writing to the same text.
void Localize(engine::Text& label, const std::string& key, bool upperCase) {
    auto* localized = label.gameObject().AddComponent<LocalizedText>();
    localized->key = key;
    localized->upperCase = upperCase;
    localized->label = &label;
}

engine::Text* AddLocalizedLabel(engine::GameObject& obj, const LabelStyle& style, const std::string& key,
                                bool upperCase) {
    // The key itself is the text until the translation replaces it.
    engine::Text* label = AddLabel(obj, style, key);
    Localize(*label, key, upperCase);
    return label;
}

engine::Image* AddImage(engine::GameObject& obj, engine::TexturePtr sprite, bool raycastTarget) {
    auto* image = obj.AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = raycastTarget;
    return image;
}

// Leaves the texture unset; the caller supplies it through the returned component.
engine::RawImage* AddRawImage(engine::GameObject& obj, bool raycastTarget) {
    auto* image = obj.AddComponent<engine::RawImage>();
    image->raycastTarget = raycastTarget;
    return image;
}

namespace {

// The styles are written for full-size elements; Background halves the radius and border to suit
// its half-size pictures. Cream is the default PanelStyle.
art::PanelStyle StyleOf(Look look) {
    using engine::Color;
    switch (look) {
        case Look::Cream:
            return {};
        case Look::Green:
            return {Color{0.62f, 0.9f, 0.38f}, Color{0.3f, 0.68f, 0.18f}, Color{0.13f, 0.36f, 0.08f}, 30, 6};
        case Look::Purple:
            return {Color{0.78f, 0.6f, 1.0f}, Color{0.5f, 0.3f, 0.86f}, Color{0.22f, 0.1f, 0.45f}, 30, 6};
        case Look::Blue:
            return {Color{0.55f, 0.8f, 1.0f}, Color{0.22f, 0.52f, 0.92f}, Color{0.08f, 0.22f, 0.5f}, 30, 6};
        case Look::Gold:
            return {Color{1.0f, 0.9f, 0.45f}, Color{0.96f, 0.62f, 0.12f}, Color{0.55f, 0.3f, 0.04f}, 30, 6};
        case Look::Grey:
            return {Color{0.8f, 0.8f, 0.8f}, Color{0.58f, 0.58f, 0.6f}, Color{0.32f, 0.32f, 0.34f}, 30, 6};
        case Look::Sheet:
            return {Color{1.0f, 0.97f, 0.9f}, Color{0.97f, 0.88f, 0.7f}, Color{0.55f, 0.32f, 0.14f}, 48, 8};
    }
    // Reached just for a value outside the enum, which then gets the Cream style.
    return {};
}

}  // namespace

engine::TexturePtr Icon(art::IconKind kind, int size) {
    static std::mutex guard;
    static std::map<std::pair<art::IconKind, int>, engine::TexturePtr> painted;
    std::lock_guard<std::mutex> lock(guard);
    // Looking up a new pair inserts an empty pointer, which the next line fills through the
    // reference. The lock covers both steps, so two threads cannot each make a texture for the
    // same pair. Sizes 64 and 128 of one kind are separate entries.
    engine::TexturePtr& t = painted[{kind, size}];
    if (!t) t = art::IconWhenDrawn(kind, size);
    return t;
}

engine::TexturePtr Background(Look look, engine::Vec2 size) {
    // Made on first use and kept: painting a panel takes a moment, and a few serve every button. Each picture
    // paints itself once, when first drawn, and never changes after, so the cache outlives scenes and tests
    // alike without harm.
    static std::mutex guard;
    static std::map<std::tuple<Look, int, int>, engine::TexturePtr> painted;
    // A 560 x 170 button gives a 280 x 85 picture. The fraction is dropped, so a height of 171
    // also gives 85 and shares that entry; tiny or zero sizes are raised to 8.
    const int w = std::max(8, int(size.x / 2)), h = std::max(8, int(size.y / 2));
    std::lock_guard<std::mutex> lock(guard);
    engine::TexturePtr& t = painted[{look, w, h}];
    if (!t) {
        art::PanelStyle style = StyleOf(look);
        // Halved along with the picture: a radius of 30 is painted as 15 and looks like 30 again
        // once stretched to the element. Unhalved, corners and borders would come out twice as
        // large.
        style.cornerRadius /= 2;
        style.borderWidth /= 2;
        t = art::PanelWhenDrawn(w, h, style);
    }
    return t;
}

}  // namespace scenes::ui
