/*
 * Turns a label's markup into a flat list of spans, each carrying its complete style, in one pass
 * over the text. Open tags live as counters for bold and italic and as stacks for colour and size,
 * so they nest and may close in any order. An accepted tag first ends the pending run under the
 * old style, then changes the state. A refused tag changes nothing and stays in the text.
 */
#include "platform/backend/sdl/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};
// The colour names labels accept.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffffff},   {"black", 0x000000ff},     {"blue", 0x0000ffff},    {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff},  {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
    {"grey", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},    {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff}, {"navy", 0x000080ff},      {"olive", 0x808000ff},   {"orange", 0xffa500ff},
    {"purple", 0x800080ff}, {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},  {"teal", 0x008080ff},
    {"white", 0xffffffff},  {"yellow", 0xffff00ff},
}};

// Red sits in the top byte and alpha in the lowest: 0xffa500ff gives 1, 0.647, 0, 1.
Color FromRgba(uint32_t v) {
    return {float((v >> 24) & 0xff) / 255.0f, float((v >> 16) & 0xff) / 255.0f, float((v >> 8) & 0xff) / 255.0f,
            float(v & 0xff) / 255.0f};
}

// Mismatched quotes are left in place, so "red' goes on to match no colour and its tag is shown as
// text.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

struct TagState {
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;
    float sizeScale = 1;

    TextStyle Style(const TextStyle& base) const {
        TextStyle s = base;
        s.bold = base.bold || bold > 0;
        s.italic = base.italic || italic > 0;
        // The innermost open tag wins; closing it brings back the one around it, or the base
        // style.
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        return s;
    }
    // Applies the tag between '<' and '>'; false when it is no tag of ours (then it is shown as text).
    bool Apply(std::string_view tag) {
        // A closing tag without its opening one is dropped, as the label would not show it either.
        if (tag == "b" || tag == "/b") {
            // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
            bold = tag == "b" ? bold + 1 : std::max(bold - 1, 0);
            return true;
        }
        if (tag == "i" || tag == "/i") {
            italic = tag == "i" ? italic + 1 : std::max(italic - 1, 0);
            return true;
        }
        if (tag == "/color" || tag == "/size") {
            if (tag == "/color" && !colors.empty()) colors.pop_back();
            if (tag == "/size" && !sizes.empty()) sizes.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) {
            auto c = ParseTagColor(Unquote(tag.substr(6)));
            if (c) colors.push_back(*c);
            return c.has_value();
        }
        if (tag.starts_with("size=")) {
            std::string_view v = Unquote(tag.substr(5));
            float n = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), n);
            // The number must fill the whole value: 20px stops at the p and is refused.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n <= 0) return false;
            // Rounded to the nearest pixel and at least 1: size 15 at scale 1.5 is 22.5, stored as
            // 23.
            sizes.push_back(std::max(1, int(n * sizeScale + 0.5f)));
            return true;
        }
        return false;
    }
};

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint32_t v = 0;
        auto r = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        // from_chars succeeds on a valid prefix, so the end pointer is what catches a bad digit
        // later on.
        if (r.ec != std::errc() || r.ptr != hex.data() + hex.size()) return std::nullopt;
        // Six digits are moved up to make room for full alpha: ff8000 becomes 0xff8000ff.
        return FromRgba(hex.size() == 6 ? (v << 8) | 0xff : v);
    }
    std::string lower(value);
    // The cast matters because tolower is undefined for negative values, which UTF-8 bytes can be
    // in a signed char.
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    for (const NamedColor& n : kNamedColors)
        if (n.name == lower) return FromRgba(n.rgba);
    return std::nullopt;
}

std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& base, float sizeScale) {
    std::vector<TextSpan> spans;
    TagState tags;
    tags.sizeScale = sizeScale;
    std::string run;
    auto flush = [&] {
        if (!run.empty()) spans.push_back({std::move(run), tags.Style(base), false});
        run.clear();
    };
    for (size_t i = 0; i < text.size();) {
        char ch = text[i];
        if (ch == '\n') {
            flush();
            // The break carries the style in force, so even an empty line has a text size.
            spans.push_back({"", tags.Style(base), true});
            ++i;
            continue;
        }
        if (ch == '<') {
            size_t close = text.find('>', i + 1);
            // Tried on a copy, since the pending run must still be flushed with the old style.
            TagState next = tags;
            if (close != std::string_view::npos && next.Apply(text.substr(i + 1, close - i - 1))) {
                flush();
                tags = std::move(next);
                i = close + 1;
                continue;
            }
        }
        // After a refused tag only the '<' is taken as text, so in "a < <b>x" the real tag is
        // still found. Dropping '\r' makes "\r\n" a single break.
        if (ch != '\r') run += ch;
        ++i;
    }
    flush();
    return spans;
}

}  // namespace engine
