// Rich-text tags of labels, parsed into styled spans.
#if DRAGONEGG_HAVE_SDL
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/RichText.h"

using namespace engine;

namespace {

// One span as "text|size|b|i|#rrggbbaa", "\\n" for a break.
std::string Describe(const std::vector<TextSpan>& spans) {
    std::string out;
    for (const TextSpan& s : spans) {
        if (!out.empty()) out += " / ";
        if (s.lineBreak) {
            out += "\\n";
            continue;
        }
        out += s.text + "|" + std::to_string(s.style.size) + (s.style.bold ? "|b" : "") + (s.style.italic ? "|i" : "");
        // A span with no colour prints no colour field, so an expected "plain|20" also checks that
        // none was set.
        if (s.style.color) {
            char hex[16];
            // Adding 0.5 before the cut to int rounds to the nearest byte: a channel parsed from
            // 80 is 128/255, and a product just under 128 would otherwise print as 7f.
            auto c = [](float v) { return int(v * 255 + 0.5f); };
            std::snprintf(hex, sizeof hex, "|#%02x%02x%02x%02x", c(s.style.color->r), c(s.style.color->g),
                          c(s.style.color->b), c(s.style.color->a));
            out += hex;
        }
    }
    return out;
}

TEST(RichText, ParsesTagsIntoStyledSpans) {
    struct Case {
        const char* text;
        const char* spans;
    } cases[] = {
        {"plain", "plain|20"},
        {"a <b>bold</b> c", "a |20 / bold|20|b /  c|20"},
        {"<i><b>both</b></i>", "both|20|b|i"},
        {"<color=#FF8000>x</color>y", "x|20|#ff8000ff / y|20"},
        {"<color=#00FF0080>x", "x|20|#00ff0080"},
        {"<color=red>r<color=blue>b</color>r</color>", "r|20|#ff0000ff / b|20|#0000ffff / r|20|#ff0000ff"},
        {"<size=40>big</size>small", "big|40 / small|20"},
        {"one\ntwo", "one|20 / \\n / two|20"},
        {"Яйцо <b>дракона</b>", "Яйцо |20 / дракона|20|b"},
        // Not our tags: shown as they are.
        {"a < b", "a < b|20"},
        {"<u>x</u>", "<u>x</u>|20"},
        {"<color=#12>x", "<color=#12>x|20"},
        {"<size=big>x", "<size=big>x|20"},
        {"1 <b", "1 <b|20"},
        // A closing tag with nothing open is dropped.
        {"x</b></color>y", "x|20 / y|20"},
    };
    TextStyle base{20, false, false, std::nullopt};
    for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.text, base)), c.spans) << c.text;
}

// The base style is the floor that closing tags return to: b stays bold after </b> because the
// label itself is bold.
TEST(RichText, TheLabelsBoldHoldsThroughClosingTags) {
    TextStyle base{12, true, false, std::nullopt};
    EXPECT_EQ(Describe(ParseRichText("<b>a</b>b", base)), "a|12|b / b|12|b");
}

// The scale applies to the size in the tag only, since the base size is taken as already scaled:
// 20 becomes 30 at 1.5 and 40 at 2, while y keeps 30 in both.
TEST(RichText, SizeTagsScaleWithTheLabel) {
    TextStyle base{30, false, false, std::nullopt};
    EXPECT_EQ(Describe(ParseRichText("<size=20>x</size>y", base, 1.5f)), "x|30 / y|30");
    EXPECT_EQ(Describe(ParseRichText("<size=20>x</size>y", base, 2.0f)), "x|40 / y|30");
}

TEST(RichText, ColourNamesAndForms) {
    EXPECT_EQ(ParseTagColor("orange"), Color(1, 165 / 255.0f, 0, 1));
    EXPECT_EQ(ParseTagColor("RED"), Color(1, 0, 0, 1));
    // All zeros is a valid, fully transparent colour, distinct from the empty result that the
    // malformed and unknown ones below give.
    EXPECT_EQ(ParseTagColor("#00000000"), Color(0, 0, 0, 0));
    EXPECT_FALSE(ParseTagColor("#GG0000"));
    EXPECT_FALSE(ParseTagColor("nocolour"));
}

}  // namespace
#endif
