// Drawing frames with the software renderer: triangles, textures, clip rectangles and the PNG written.
#if DRAGONEGG_HAVE_SDL
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "SdlTestSupport.h"
#include "platform/backend/sdl/Offscreen.h"

using namespace engine;
using namespace sdltest;

namespace {

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

TEST(OffscreenRendering, RedScreenThenBlueTriangleInThePng) {
    DrawList list = Blank(64, 48);
    AddQuad(list, 0, 0, 64, 48, kRed);
    DrawTriangles& tri = list.AddTriangles();
    tri.vertices = {{{0, 0}, kBlue, {}}, {{64, 0}, kBlue, {}}, {{0, 48}, kBlue, {}}};
    tri.indices = {0, 1, 2};
    std::string path = TempPath("red_blue.png"), error;
    ASSERT_TRUE(RenderToPng(list, path, &error)) << error;

    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 64);
    EXPECT_EQ(png->h, 48);
    EXPECT_EQ(PixelAt(png, 4, 4), (Rgb{0, 0, 255}));  // inside the triangle
    EXPECT_EQ(PixelAt(png, 20, 10), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAt(png, 60, 44), (Rgb{255, 0, 0}));  // beyond its long edge
    EXPECT_EQ(PixelAt(png, 40, 30), (Rgb{255, 0, 0}));
    SDL_FreeSurface(png);
}

TEST(OffscreenRendering, TexturesAreTintedBlendedAndUploadedOnce) {
    auto tex = std::make_shared<Texture>("half", 2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            uint8_t* p = tex->pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = 128;  // half-transparent white
        }
    TexturePtr shared = tex;
    DrawList list = Blank(32, 32);
    AddQuad(list, 0, 0, 32, 32, kRed);
    AddQuad(list, 0, 0, 16, 32, Color{1, 1, 1, 1}, shared);   // white over red: pink
    AddQuad(list, 16, 0, 16, 32, Color{0, 1, 0, 1}, shared);  // tinted green over red: olive
    OffscreenRenderer r;
    std::string error;
    ASSERT_TRUE(r.Render(list, &error)) << error;
    ASSERT_TRUE(r.Render(list, &error)) << error;
    Rgb pink = PixelAt(r.surface(), 8, 16), olive = PixelAt(r.surface(), 24, 16);
    EXPECT_EQ(pink.r, 255);
    EXPECT_NEAR(pink.g, 128, 3);
    EXPECT_NEAR(pink.b, 128, 3);
    EXPECT_NEAR(olive.r, 127, 3);
    EXPECT_NEAR(olive.g, 128, 3);
    EXPECT_EQ(olive.b, 0);
    EXPECT_EQ(r.renderer()->stats().textures, 1u);
}

TEST(OffscreenRendering, ClipRectanglesNestAndAnEmptyOneHidesAll) {
    DrawList list = Blank(40, 40);
    auto clip = [&](float x, float y, float w, float h) {
        list.commands.push_back({});
        list.commands.back().kind = DrawCommand::Kind::ClipBegin;
        list.commands.back().clipMin = {x, y};
        list.commands.back().clipSize = {w, h};
    };
    auto unclip = [&] {
        list.commands.push_back({});
        list.commands.back().kind = DrawCommand::Kind::ClipEnd;
    };
    clip(10, 10, 20, 20);
    AddQuad(list, 0, 0, 40, 40, kRed);
    clip(20, 0, 20, 40);  // only where both hold: x 20..30, y 10..30
    AddQuad(list, 0, 0, 40, 40, kBlue);
    clip(0, 0, 0, 0);
    AddQuad(list, 0, 0, 40, 40, Color{0, 1, 0, 1});  // clipped away entirely
    unclip();
    unclip();
    unclip();
    AddQuad(list, 0, 36, 4, 4, kBlue);  // after the last ClipEnd, anywhere

    OffscreenRenderer r;
    std::string error;
    ASSERT_TRUE(r.Render(list, &error)) << error;
    SDL_Surface* s = r.surface();
    EXPECT_EQ(PixelAt(s, 5, 5), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(s, 15, 15), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(s, 25, 15), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAt(s, 35, 15), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(s, 25, 35), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(s, 1, 38), (Rgb{0, 0, 255}));
}

TEST(OffscreenRendering, AListOfAnotherSizeIsScaledToFitAndCentred) {
    DrawList list = Blank(10, 20);
    AddQuad(list, 0, 0, 5, 20, kRed);  // the list's left half: 25..50 once five times larger and centred
    OffscreenRenderer r;
    std::string error;
    DrawList big = Blank(100, 100);
    ASSERT_TRUE(r.Render(big, &error));
    r.renderer()->Render(list);                               // a 10x10 list on the 100x100 output
    EXPECT_EQ(PixelAt(r.surface(), 20, 50), (Rgb{0, 0, 0}));  // beside the list: the bars
    EXPECT_EQ(PixelAt(r.surface(), 30, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(r.surface(), 48, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(r.surface(), 60, 50), (Rgb{255, 255, 255}));
}

// The output is not cleared where the frame's ground covers all of it, so nothing of the frame before may
// show through: not under see-through triangles, nor in the bars of a frame that does not fill the output.
TEST(OffscreenRendering, NothingOfTheFrameBeforeShowsThroughTheNext) {
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {{"the output's size", 100, 100},
                          {"scaled to fill it", 30, 30},
                          {"bars at the sides", 10, 20},
                          {"bars above and below", 40, 20},
                          {"a pixel short after rounding", 101, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list = Blank(c.width, c.height, Color{0.2f, 0.4f, 0.6f, 1});
        AddQuad(list, 0, 0, float(c.width) / 2, float(c.height), Color{1, 0, 0, 0.5f});
        DrawList before = Blank(100, 100, Color{0, 1, 0, 1});
        AddQuad(before, 10, 10, 80, 80, Color{1, 1, 0, 1});
        OffscreenRenderer over, fresh;
        std::string error;
        ASSERT_TRUE(over.Render(before, &error)) << error;
        ASSERT_TRUE(fresh.Render(Blank(100, 100, Color{0, 0, 0, 1}), &error)) << error;
        over.renderer()->Render(list);
        fresh.renderer()->Render(list);
        EXPECT_EQ(over.PixelBytes(), fresh.PixelBytes());
        EXPECT_EQ(PixelAt(over.surface(), 99, 99), c.width == c.height ? (Rgb{51, 102, 153}) : (Rgb{0, 0, 0}));
    }
}

TEST(OffscreenRendering, AFrameWithoutASizeOrAnUnwritablePathIsAnError) {
    std::string error;
    EXPECT_FALSE(RenderToPng(DrawList{}, TempPath("none.png"), &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(RenderToPng(Blank(4, 4), "/nonexistent-dir/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
}

TEST(OffscreenRendering, APointFilteredTextureKeepsHardPixelsWhereABilinearOneBlends) {
    // Two pixels side by side, black and white, drawn 32 pixels wide: bilinear sampling makes greys between
    // them, point sampling none.
    auto MakeTexture = [](FilterMode filter) {
        auto tex = std::make_shared<Texture>("pair", 2, 1);
        for (int x = 0; x < 2; ++x) {
            uint8_t* p = tex->pixel(x, 0);
            p[0] = p[1] = p[2] = x == 0 ? 0 : 255;
            p[3] = 255;
        }
        tex->filterMode = filter;
        return tex;
    };
    struct Case {
        FilterMode filter;
        bool greys;
    };
    for (Case c : {Case{FilterMode::Point, false}, Case{FilterMode::Bilinear, true}}) {
        SCOPED_TRACE(c.greys ? "bilinear" : "point");
        DrawList list = Blank(32, 8);
        AddQuad(list, 0, 0, 32, 8, Color{1, 1, 1, 1}, MakeTexture(c.filter));
        OffscreenRenderer r;
        std::string error;
        ASSERT_TRUE(r.Render(list, &error)) << error;
        int greys = 0;
        for (int x = 0; x < 32; ++x) {
            const int v = PixelAt(r.surface(), x, 4).r;
            greys += v > 20 && v < 235;
        }
        EXPECT_EQ(greys > 0, c.greys) << greys << " grey columns";
    }
}

// A picture painted on first use is painted for its upload and gives its pixels back once the renderer holds
// them; only a renderer that must upload it again (another one, here) has it painted again, and the same.
TEST(OffscreenRendering, APicturePaintedWhenDrawnGivesBackItsPixelsOnceUploaded) {
    int paints = 0;
    TexturePtr blue = Texture::WhenDrawn("blue", 2, 2, [&paints](Texture& t) {
        ++paints;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) t.pixel(x, y)[2] = t.pixel(x, y)[3] = 255;
    });
    auto plain = std::make_shared<Texture>("green", 1, 1);
    plain->pixel(0, 0)[1] = plain->pixel(0, 0)[3] = 255;
    DrawList list = Blank(32, 16);
    AddQuad(list, 0, 0, 16, 16, Color{1, 1, 1, 1}, blue);
    AddQuad(list, 16, 0, 16, 16, Color{1, 1, 1, 1}, plain);
    std::string error;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first renderer" : "second renderer");
        OffscreenRenderer r;
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(r.Render(list, &error)) << error;
            EXPECT_EQ(PixelAt(r.surface(), 8, 8), (Rgb{0, 0, 255}));
            EXPECT_EQ(PixelAt(r.surface(), 24, 8), (Rgb{0, 255, 0}));
        }
        EXPECT_EQ(paints, round + 1);
        EXPECT_TRUE(blue->rgba.empty());
        EXPECT_EQ(plain->rgba.size(), 4u);  // nothing could paint it again
    }
}

// The pictures a frame is the first to draw are painted side by side before any is drawn; those it leaves
// undrawn, outside the screen or the clip, stay unpainted, as they would drawn one by one.
TEST(OffscreenRendering, AFramesNewPicturesArePaintedTogetherAndOnlyThoseItDraws) {
    std::atomic<int> paints = 0, inside = 0;
    std::atomic<bool> together = false;
    auto blueWhenAnotherStarted = [&](Texture& t) {
        ++paints;
        if (++inside > 1) together = true;
        // Held until a second painter is at work too (or long enough to say there is none).
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!together && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        --inside;
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x) t.pixel(x, y)[2] = t.pixel(x, y)[3] = 255;
    };
    auto picture = [&] { return Texture::WhenDrawn("blue", 2, 2, blueWhenAnotherStarted); };
    TexturePtr left = picture(), right = picture(), offScreen = picture(), clippedAway = picture();
    DrawList list = Blank(32, 16);
    AddQuad(list, 0, 0, 16, 16, Color{1, 1, 1, 1}, left);
    AddQuad(list, 16, 0, 16, 16, Color{1, 1, 1, 1}, right);
    AddQuad(list, 40, 0, 16, 16, Color{1, 1, 1, 1}, offScreen);
    list.commands.push_back({});
    list.commands.back().kind = DrawCommand::Kind::ClipBegin;
    list.commands.back().clipMin = {0, 0};
    list.commands.back().clipSize = {8, 8};
    AddQuad(list, 20, 8, 8, 8, Color{1, 1, 1, 1}, clippedAway);
    list.commands.push_back({});
    list.commands.back().kind = DrawCommand::Kind::ClipEnd;
    OffscreenRenderer r;
    std::string error;
    ASSERT_TRUE(r.Render(list, &error)) << error;
    EXPECT_EQ(PixelAt(r.surface(), 4, 4), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAt(r.surface(), 28, 12), (Rgb{0, 0, 255}));
    EXPECT_EQ(paints, 2);
    EXPECT_TRUE(offScreen->NeedsPainting());
    EXPECT_TRUE(clippedAway->NeedsPainting());
    if (std::thread::hardware_concurrency() > 1) EXPECT_TRUE(together);
}

}  // namespace
#endif
