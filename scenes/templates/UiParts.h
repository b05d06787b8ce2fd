#pragma once
// Small builders for interface pieces the popups and the test panel share: a placed child, a panel, a label,
// a button with a caption. Sizes and positions are canvas units (the reference screen is 1080 x 1920).
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace scenes::templates {

// A child placed by anchors, pivot, anchored position and size (see RectTransform).
engine::GameObject* AddPlaced(engine::GameObject& parent, const char* name, engine::Vec2 anchorMin,
                              engine::Vec2 anchorMax, engine::Vec2 pivot, engine::Vec2 position, engine::Vec2 size);
// The same stretched over the parent, inset by `margin` on every side.
engine::GameObject* AddFilling(engine::GameObject& parent, const char* name, float margin = 0);
engine::Image* AddPanel(engine::GameObject& obj, engine::Color color, float cornerRadius, bool takesPresses = false);
engine::Text* AddLabel(engine::GameObject& obj, float fontSize, engine::Color color, bool bold,
                       engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A rounded button and its caption label.
struct CaptionedButton {
    engine::Button* button = nullptr;
    engine::Text* caption = nullptr;
};
CaptionedButton AddButton(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                          engine::Vec2 size, engine::Color color, float fontSize);

}  // namespace scenes::templates
