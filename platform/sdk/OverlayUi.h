#pragma once
// The pieces the local providers' full-screen overlays are built from: a canvas over every other canvas
// with a dark panel that takes every press, labels and buttons. Sizes are canvas units (1080 x 1920).
#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/render/DrawList.h"

namespace engine {
class Engine;
class GameObject;
class Text;
class Button;
}  // namespace engine

namespace sdk::overlay {

// Above every canvas the game has.
inline constexpr int kSortingOrder = 30000;

// The overlay's root: a canvas with a full-screen panel, kept across scene loads. Adds an event system
// when the engine has none, so that the overlay's buttons work in any scene.
engine::GameObject* OpenCanvas(engine::Engine& engine, const std::string& name);

// A label centred `y` units below the top of its parent.
engine::Text* AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text, float y,
                       float fontSize, engine::Vec2 size = {960, 120});

// A button with a label, centred at `position` from the top centre of its parent.
engine::Button* AddButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                          engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick);

// The label of a button made by AddButton.
engine::Text* LabelOf(engine::Button& button);

}  // namespace sdk::overlay
