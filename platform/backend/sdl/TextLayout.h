#pragma once
// Places a label's rich text in its rectangle: styled runs measured with the font, wrapped at spaces (a word
// wider than the rectangle is broken between characters), lines stacked by the font's line height and
// aligned as the label says. Runs are whole pieces of one style on one line, so that each is drawn at once.
#include <string>
#include <vector>

#include "platform/backend/sdl/Fonts.h"
#include "platform/backend/sdl/RichText.h"
#include "platform/engine/render/DrawList.h"

namespace engine {

struct PlacedRun {
    std::string text;
    FontKey font;
    std::optional<Color> color;  // a colour tag's; empty: the label's
    int x = 0, y = 0;            // top left, relative to the rectangle's top left
    int width = 0, height = 0;
};

struct TextBlock {
    int width = 0, height = 0;  // the width of the widest line, the height of all lines
    std::vector<PlacedRun> runs;
};

struct TextBox {
    int width = 0, height = 0;  // the rectangle, pixels
    int fontSize = 16;
    bool bold = false;
    bool wrap = true;
    TextAlign align = TextAlign::MiddleCenter;
    float sizeScale = 1;  // for <size> tags: the label's scale on screen
};

TextBlock LayoutText(const std::string& richText, const TextBox& box, FontCache& fonts);

}  // namespace engine
