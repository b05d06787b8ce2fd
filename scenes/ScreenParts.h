#pragma once
// Building blocks of the main scene's screens, in canvas units (the reference resolution is 1080 x 1920):
// placed children, labels, rounded panels, icons and buttons with a panel look.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/render/DrawList.h"
#include "scenes/art/Icons.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace scenes::parts {

// Where a child sits in its parent: anchors and pivot as fractions, position and size in canvas units.
struct Place {
    engine::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    engine::Vec2 position{}, size{100, 100};
};
// Fixed size, anchored and pivoted at the same point of the parent.
inline Place At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    return {anchor, anchor, anchor, position, size};
}
// The parent's whole rect, less `inset` all round.
inline Place Fill(float inset = 0) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }

engine::GameObject* AddChild(engine::GameObject& parent, const std::string& name, const Place& place);
engine::GameObject* AddChild(engine::Transform& parent, const std::string& name, const Place& place);

// A bold white label that lets presses through.
engine::Text* AddLabel(engine::GameObject& obj, const std::string& text, float fontSize,
                       engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A label on a new child filling `obj`.
engine::Text* AddLabelChild(engine::GameObject& obj, const std::string& name, const std::string& text, float fontSize,
                            float inset = 0);

// A rounded panel of plain colour.
engine::Image* AddRounded(engine::GameObject& obj, engine::Color color, float cornerRadius, bool raycastTarget = false);
// A panel picture painted at `size`: gradient, border and corners.
engine::Image* AddPanelPicture(engine::GameObject& obj, engine::Vec2 size, const art::PanelStyle& style);
// An icon on a new child of `obj`.
engine::Image* AddIcon(engine::GameObject& obj, const std::string& name, art::IconKind kind, const Place& place);

// The looks of the game's buttons.
art::PanelStyle GreenButton();
art::PanelStyle BlueButton();
art::PanelStyle GreyButton();
art::PanelStyle CreamPanel();

// A button whose own image is a painted panel.
engine::Button* AddPanelButton(engine::GameObject& obj, engine::Vec2 size, const art::PanelStyle& style);

}  // namespace scenes::parts
