// What lies wholly outside the clip rectangle (or the screen without one) is left undrawn; what reaches into
// it by as little as a pixel still draws.
#if DRAGONEGG_HAVE_SDL
#include <string>

#include "SdlTestSupport.h"
#include "platform/backend/sdl/Offscreen.h"

using namespace engine;
using namespace sdltest;

namespace {

const Color kRed{1, 0, 0, 1};
constexpr int kSize = 40;

void Clip(DrawList& list, float x, float y, float w, float h) {
    list.commands.push_back({});
    list.commands.back().kind = DrawCommand::Kind::ClipBegin;
    list.commands.back().clipMin = {x, y};
    list.commands.back().clipSize = {w, h};
}

void Unclip(DrawList& list) {
    list.commands.push_back({});
    list.commands.back().kind = DrawCommand::Kind::ClipEnd;
}

struct Rect {
    float x, y, w, h;
};

struct Case {
    const char* name;
    bool clipped;  // inside the clip rectangle x, y 10..30; otherwise on the bare 40 by 40 screen
    Rect box;
    bool draws;
    int x, y;  // a pixel it covers, when it draws
};

const Case kCases[] = {
    {"below the screen", false, {0, 50, 40, 20}, false, 0, 0},
    {"right of the screen", false, {45, 0, 20, 40}, false, 0, 0},
    {"half below the screen", false, {5, 30, 20, 30}, true, 10, 35},
    {"above and left of the clip", true, {0, 0, 8, 8}, false, 0, 0},
    {"below the clip, on the screen", true, {10, 32, 20, 8}, false, 0, 0},
    {"across the clip's corner", true, {0, 0, 12, 12}, true, 11, 11},
    {"into the clip by one pixel", true, {0, 12, 11, 10}, true, 10, 15},
};

TEST(OutOfView, ABatchWhollyOutsideIsLeftOutAndOneReachingInDraws) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        DrawList list = Blank(kSize, kSize);
        if (c.clipped) Clip(list, 10, 10, 20, 20);
        AddQuad(list, c.box.x, c.box.y, c.box.w, c.box.h, kRed);
        if (c.clipped) Unclip(list);
        OffscreenRenderer r;
        std::string error;
        ASSERT_TRUE(r.Render(list, &error)) << error;
        EXPECT_EQ(r.renderer()->stats().batchesOutOfView, c.draws ? 0u : 1u);
        if (c.draws) EXPECT_EQ(PixelAt(r.surface(), c.x, c.y), (Rgb{255, 0, 0}));
    }
}

// The same with a label: its run of text is left out when the run's rectangle on the screen misses the clip
// (the run starts at the label's top left and may overflow it to the right and down).
TEST(OutOfView, ARunOfTextWhollyOutsideIsLeftOutAndOneReachingInDraws) {
    const Case cases[] = {
        {"below the screen", false, {0, 42, 40, 20}, false, 0, 0},
        {"half below the screen", false, {0, 32, 40, 30}, true, 0, 0},
        {"below the clip, on the screen", true, {0, 32, 40, 8}, false, 0, 0},
        {"across the clip", true, {0, 2, 40, 38}, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list = Blank(kSize, kSize);
        if (c.clipped) Clip(list, 10, 10, 20, 20);
        DrawText label;
        label.text = "WWWW";
        label.rectMin = {c.box.x, c.box.y};
        label.rectSize = {c.box.w, c.box.h};
        label.fontSize = 14;
        label.color = Color::black();
        label.align = TextAlign::UpperLeft;
        label.wrap = false;
        list.AddText(label);
        if (c.clipped) Unclip(list);
        OffscreenRenderer r;
        std::string error;
        ASSERT_TRUE(r.Render(list, &error)) << error;
        const SdlRenderer::Stats stats = r.renderer()->stats();
        ASSERT_EQ(stats.textRasterised, 1u) << "no font";
        EXPECT_EQ(stats.runsOutOfView, c.draws ? 0u : 1u);
        int ink = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) ink += PixelAt(r.surface(), x, y).r < 200;
        EXPECT_EQ(ink > 0, c.draws) << ink << " pixels of ink";
    }
}

}  // namespace
#endif
