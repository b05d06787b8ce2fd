#pragma once
// A rich-text label. The text keeps its tags (<b>, <i>, <color=#RRGGBB[AA]>, <size=N>) for the back end,
// which lays it out inside the element's rect.
#include <string>

#include "platform/engine/render/DrawList.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 14;  // canvas units; drawn at fontSize times the element's world scale, in pixels
    TextAlign alignment = TextAlign::UpperLeft;
    bool bold = false;
    bool wrap = true;  // false: one line per '\n', running past the rect
};

}  // namespace engine
