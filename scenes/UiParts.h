#pragma once
// Small pieces the collector scene's set-up is made of: placed UI objects, labels, images and the painted
// backgrounds of its buttons and panels. Sizes and positions are canvas units (1080 x 1920 reference).
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Texture.h"
#include "platform/engine/render/DrawList.h"
#include "scenes/art/Icons.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace scenes::ui {

struct Place {
    engine::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    engine::Vec2 position{}, size{100, 100};

    // Fixed to one point of the parent: x and y are its fractions (0 left / bottom, 1 right / top).
    static Place At(float x, float y, engine::Vec2 position, engine::Vec2 size) {
        return {{x, y}, {x, y}, {x, y}, position, size};
    }
    // Stretched over the whole parent, less `inset` on every side.
    static Place Fill(float inset = 0) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}}; }
};

engine::GameObject* AddChild(engine::GameObject& parent, const std::string& name, const Place& place);
engine::GameObject* AddChild(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                             const Place& place);

struct LabelStyle {
    float fontSize = 48;
    engine::Color color = engine::Color::white();
    engine::TextAlign align = engine::TextAlign::MiddleCenter;
    bool bold = true;
    bool wrap = false;
};
engine::Text* AddLabel(engine::GameObject& obj, const LabelStyle& style, const std::string& text = "");
// A label whose text is the translation of `key` (in capitals when asked), set when it starts.
engine::Text* AddLocalizedLabel(engine::GameObject& obj, const LabelStyle& style, const std::string& key,
                                bool upperCase = false);

// Makes an existing label show the translation of `key` when it starts.
void Localize(engine::Text& label, const std::string& key, bool upperCase = false);

// An image; raycastTarget says whether it takes presses.
engine::Image* AddImage(engine::GameObject& obj, engine::TexturePtr sprite, bool raycastTarget = false);
engine::RawImage* AddRawImage(engine::GameObject& obj, bool raycastTarget = false);

// An icon of the game, painted once per kind and size and shared after (painting one takes milliseconds,
// and scenes are built again and again).
engine::TexturePtr Icon(art::IconKind kind, int size = 128);

// The painted backgrounds, by the part they are for, for an element of `size` canvas units (painted at
// half that in pixels, a phone's resolution for the reference canvas; each look and size once, then shared).
enum class Look { Cream, Green, Purple, Blue, Gold, Grey, Sheet };
engine::TexturePtr Background(Look look, engine::Vec2 size);

}  // namespace scenes::ui
