#pragma once
// Labels' rich text: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N>, their closing tags,
// and '\n'. A '<' that starts no known tag is text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct TextStyle {
    int size = 16;  // pixels
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  // a colour tag's colour; empty: the label's own
    bool operator==(const TextStyle&) const = default;
};

struct TextSpan {
    std::string text;  // UTF-8, without line breaks
    TextStyle style;
    bool lineBreak = false;  // a '\n' (the span's text is empty)
};

// `sizeScale` multiplies the sizes that <size> tags give, for text drawn larger than it was laid out.
std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& base, float sizeScale = 1.0f);

// "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "orange", ...), as colour tags accept them.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine
