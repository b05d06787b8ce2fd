// Labels drawn with the game's font: Cyrillic glyphs, colour tags, alignment in the rectangle, wrapping, caching.
#if DRAGONEGG_HAVE_SDL
#include <SDL_ttf.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/backend/sdl/Offscreen.h"

using namespace engine;
using namespace sdltest;

namespace {

struct Box {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;  // inclusive bounds of the pixels found
    int count = 0;
};

// The pixels that are not the white background.
Box Ink(SDL_Surface* s) {
    Box b;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Rgb p = PixelAt(s, x, y);
            if (p.r > 250 && p.g > 250 && p.b > 250) continue;
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y), b.count + 1};
        }
    return b;
}

DrawText Label(std::string text, float x, float y, float w, float h, float size = 24,
               TextAlign align = TextAlign::UpperLeft) {
    DrawText t;
    t.text = std::move(text);
    t.rectMin = {x, y};
    t.rectSize = {w, h};
    t.fontSize = size;
    t.color = Color::black();
    t.align = align;
    return t;
}

SDL_Surface* Draw(OffscreenRenderer& r, const DrawList& list) {
    std::string error;
    EXPECT_TRUE(r.Render(list, &error)) << error;
    return r.surface();
}

int PixelsDiffering(SDL_Surface* a, SDL_Surface* b) {
    int n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) n += !(PixelAt(a, x, y) == PixelAt(b, x, y));
    return n;
}

std::vector<Uint32> CodePoints(const std::string& s) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        Uint32 cp = len == 1 ? c : c & (0x3F >> (len - 1));
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

TEST(TextRendering, CyrillicRendersAsTheFontsGlyphs) {
    const std::string title = "Яйцо дракона";
    OffscreenRenderer r;
    FontCache fonts;
    TTF_Font* font = fonts.Get({24, false, false});
    ASSERT_NE(font, nullptr) << fonts.error();
    for (Uint32 cp : CodePoints(title)) EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << std::hex << cp;
    ASSERT_FALSE(TTF_GlyphIsProvided32(font, 0xE000));  // a code point the font has no glyph for

    auto render = [&](const std::string& text, OffscreenRenderer& into) {
        DrawList list = Blank(320, 60);
        list.AddText(Label(text, 10, 10, 300, 40));
        return Draw(into, list);
    };
    SDL_Surface* glyphs = render(title, r);
    Box ink = Ink(glyphs);
    EXPECT_GT(ink.count, 300);
    EXPECT_GT(ink.x1 - ink.x0, 120);  // twelve characters side by side, not one

    std::string boxes, replacements;
    for (size_t i = 0; i < CodePoints(title).size(); ++i) {
        boxes += "\xEE\x80\x80";         // U+E000
        replacements += "\xEF\xBF\xBD";  // U+FFFD
    }
    OffscreenRenderer rb, rr;
    EXPECT_GT(PixelsDiffering(glyphs, render(boxes, rb)), 300);
    EXPECT_GT(PixelsDiffering(glyphs, render(replacements, rr)), 300);
}

TEST(TextRendering, AColourTagColoursItsText) {
    DrawList list = Blank(300, 50);
    list.AddText(Label("<color=#FF0000>MMMM</color> <color=blue>MMMM</color>", 0, 0, 300, 50, 28));
    OffscreenRenderer r;
    SDL_Surface* s = Draw(r, list);
    int red = 0, blue = 0, black = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Rgb p = PixelAt(s, x, y);
            red += p.r > 200 && p.g < 60 && p.b < 60;
            blue += p.b > 200 && p.r < 60 && p.g < 60;
            black += p.r < 60 && p.g < 60 && p.b < 60;
        }
    EXPECT_GT(red, 40);
    EXPECT_GT(blue, 40);
    EXPECT_EQ(black, 0);  // the label's own black shows nowhere: every letter is tagged
}

TEST(TextRendering, TextStaysInsideItsRectangleAtEveryAlignment) {
    const float x = 40, y = 50, w = 170, h = 160;
    const std::string text = "Яйцо дракона <b>вылупится</b> скоро. The egg will hatch soon, tap it!";
    for (int a = 0; a < 9; ++a) {
        DrawList list = Blank(260, 260);
        list.AddText(Label(text, x, y, w, h, 16, TextAlign(a)));
        OffscreenRenderer r;
        Box ink = Ink(Draw(r, list));
        ASSERT_GT(ink.count, 0) << "alignment " << a;
        EXPECT_GE(ink.x0, x) << "alignment " << a;
        EXPECT_GE(ink.y0, y) << "alignment " << a;
        EXPECT_LT(ink.x1, x + w) << "alignment " << a;
        EXPECT_LT(ink.y1, y + h) << "alignment " << a;
        // And it sits where the alignment says: within a few pixels of the named sides.
        // Gaps between the ink and the rectangle's sides; the font's ascent and descent leave some above and below.
        int top = ink.y0 - int(y), bottom = int(y + h) - 1 - ink.y1;
        int left = ink.x0 - int(x), right = int(x + w) - 1 - ink.x1;
        const int vertical[3][2] = {{0, 8}, {-10, 10}, {0, 12}};  // the allowed range of top-bottom or the side
        int v = a / 3, hz = a % 3;
        int vGap = v == 0 ? top : v == 2 ? bottom : top - bottom;
        EXPECT_GE(vGap, vertical[v][0]) << "alignment " << a;
        EXPECT_LE(vGap, vertical[v][1]) << "alignment " << a;
        int hGap = hz == 0 ? left : hz == 2 ? right : left - right;
        EXPECT_LE(std::abs(hGap), 6) << "alignment " << a;
    }
}

TEST(TextLayout, WrapsAtSpacesBreaksLongWordsAndHonoursLineBreaks) {
    FontCache fonts;
    auto lines = [](const TextBlock& b) {
        std::vector<int> ys;
        for (const PlacedRun& r : b.runs)
            if (ys.empty() || ys.back() != r.y) ys.push_back(r.y);
        return ys.size();
    };
    TextBox narrow{60, 400, 16, false, true, TextAlign::UpperLeft};
    TextBlock words = LayoutText("one two three", narrow, fonts);
    EXPECT_EQ(lines(words), 3u);
    for (const PlacedRun& r : words.runs) EXPECT_EQ(r.text.find(' '), std::string::npos) << r.text;

    TextBlock longWord = LayoutText("Драконовыйдракон", narrow, fonts);
    EXPECT_GE(lines(longWord), 2u);
    for (const PlacedRun& r : longWord.runs) EXPECT_LE(r.x + r.width, narrow.width) << r.text;

    TextBox noWrap = narrow;
    noWrap.wrap = false;
    EXPECT_EQ(lines(LayoutText("one two three", noWrap, fonts)), 1u);
    EXPECT_EQ(lines(LayoutText("a\nb\n\nc", noWrap, fonts)), 3u);  // the empty line has no run but its height
    EXPECT_GT(LayoutText("a\nb\n\nc", noWrap, fonts).height, LayoutText("a\nb\nc", noWrap, fonts).height);

    TextBlock sized = LayoutText("a<size=40>B</size>c <b>d</b>", noWrap, fonts);
    ASSERT_EQ(sized.runs.size(), 4u);
    EXPECT_EQ(sized.runs[1].font.size, 40);
    EXPECT_GT(sized.runs[1].height, sized.runs[0].height);
    EXPECT_GT(sized.runs[0].y, sized.runs[1].y);  // the small letters share the big one's baseline
    EXPECT_TRUE(sized.runs[3].font.bold);
}

TEST(TextRendering, UnchangedTextIsNotRasterisedAgain) {
    DrawList list = Blank(200, 100);
    list.AddText(Label("Монеты: 120", 0, 0, 200, 50));
    list.AddText(Label("<b>x2</b> bonus", 0, 50, 200, 50));
    OffscreenRenderer r;
    Draw(r, list);
    size_t first = r.renderer()->stats().textRasterised;
    EXPECT_GT(first, 0u);
    list.commands[0].text.color = Color{1, 0, 0, 0.5f};  // a fade or a tint reuses the rendered text
    Draw(r, list);
    Draw(r, list);
    EXPECT_EQ(r.renderer()->stats().textRasterised, first);
    list.commands[0].text.text = "Монеты: 121";
    Draw(r, list);
    EXPECT_GT(r.renderer()->stats().textRasterised, first);
}

// A counter's passing values are never shown again: text not drawn for a few seconds of frames is let go,
// while text drawn all along stays.
TEST(TextRendering, TextNotDrawnForAWhileIsLetGoAndRasterisedAgainWhenItComesBack) {
    DrawList both = Blank(200, 100), kept = Blank(200, 100);
    both.AddText(Label("Coins: 120", 0, 0, 200, 50));
    both.AddText(Label("Shop", 0, 50, 200, 50));
    kept.AddText(Label("Shop", 0, 50, 200, 50));
    OffscreenRenderer r;
    Draw(r, both);
    const size_t first = r.renderer()->stats().textRasterised;
    for (int frame = 0; frame < 300; ++frame) Draw(r, kept);
    EXPECT_EQ(r.renderer()->stats().textRasterised, first);
    Draw(r, both);
    EXPECT_EQ(r.renderer()->stats().textRasterised, first + 1);
}

TEST(Fonts, TheFontPathComesFromTheEnvironmentWhenSet) {
    setenv("DRAGONEGG_FONT", "/nonexistent/Font.ttf", 1);
    FontSettings s = FontSettings::FromEnvironment();
    unsetenv("DRAGONEGG_FONT");
    EXPECT_EQ(s.regularPath, "/nonexistent/Font.ttf");
    EXPECT_EQ(FontSettings::FromEnvironment().regularPath, FontSettings{}.regularPath);

    // A missing font draws no text and says why, but the frame is still drawn.
    OffscreenRenderer r(s);
    DrawList list = Blank(50, 20);
    list.AddText(Label("abc", 0, 0, 50, 20));
    EXPECT_EQ(Ink(Draw(r, list)).count, 0);
    EXPECT_NE(r.renderer()->fonts().error().find("/nonexistent/Font.ttf"), std::string::npos);
}

}  // namespace
#endif
