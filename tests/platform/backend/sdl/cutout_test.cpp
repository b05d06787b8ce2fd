// A cut-out drawn for real: an image that asks for the stencil comparison "not equal" under a round mask
// leaves a hole in the rendered frame, with no seam anywhere in what it covers.
#if DRAGONEGG_HAVE_SDL
#include <cmath>
#include <memory>

#include "SdlTestSupport.h"
#include "platform/backend/sdl/FrameCompare.h"
#include "platform/backend/sdl/Offscreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"

using namespace engine;
using namespace sdltest;

namespace {

// 540 x 960 pixels for a 1080 x 1920 canvas: half a pixel a canvas unit.
struct CutoutScene {
    Engine e;
    Image* shade;
    CutoutScene(int comparison, Color shadeColor, Vec2 holeAt = {0, 0}, float holeSize = 400) {
        GameObject* canvas = e.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* hole = e.CreateObject("Hole", &canvas->transform());
        RectTransform::Ensure(*hole).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, holeAt, {holeSize, holeSize});
        auto* shape = hole->AddComponent<Image>();
        shape->color = Color::clear();
        shape->cornerRadius = holeSize / 2;  // a circle, 200 pixels across unless told
        hole->AddComponent<Mask>();
        GameObject* cover = e.CreateObject("Shade", &hole->transform());
        RectTransform::Ensure(*cover).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {5000, 5000});
        shade = cover->AddComponent<Image>();
        shade->color = shadeColor;
        shade->material = std::make_shared<Material>("Cut-out");
        shade->material->SetInt("_StencilComp", comparison);
    }
    SDL_Surface* Render(OffscreenRenderer& r) {
        std::string error;
        DrawList list = BuildDrawList(e, 540, 960);
        list.clearColor = {1, 1, 1, 1};
        EXPECT_TRUE(r.Render(list, &error)) << error;
        return r.surface();
    }
};

TEST(Cutout, NotEqualLeavesAHoleWhereTheMaskIs) {
    UseHeadlessDrivers();
    CutoutScene scene(6, {1, 0, 0, 1});
    OffscreenRenderer r;
    SDL_Surface* s = scene.Render(r);
    ASSERT_NE(s, nullptr);
    const Rgb white{255, 255, 255}, red{255, 0, 0};
    EXPECT_EQ(PixelAt(s, 270, 480), white) << "the hole's middle";
    EXPECT_EQ(PixelAt(s, 270 + 90, 480), white) << "inside its rim";
    EXPECT_EQ(PixelAt(s, 270 + 110, 480), red) << "just outside";
    EXPECT_EQ(PixelAt(s, 5, 5), red);
    EXPECT_EQ(PixelAt(s, 534, 954), red);
    // Every pixel farther than the rim from the middle is covered, with no seam between the pieces.
    int gaps = 0;
    for (int y = 0; y < 960; y += 3)
        for (int x = 0; x < 540; ++x)
            if (std::hypot(x + 0.5f - 270, y + 0.5f - 480) > 102 && !(PixelAt(s, x, y) == red)) ++gaps;
    EXPECT_EQ(gaps, 0);
}

TEST(Cutout, AHoleOverTheScreensEdgeLeavesNoSeamEither) {
    UseHeadlessDrivers();
    // Round a button in the bottom right corner: the circle, 210 pixels across, runs past the right edge.
    CutoutScene scene(6, {0, 0, 0, 0.5f}, {340, -775}, 420);
    OffscreenRenderer r;
    SDL_Surface* s = scene.Render(r);
    const int grey = PixelAt(s, 10, 10).r;
    const float cx = 270 + 170, cy = 480 + 387.5f;
    EXPECT_EQ(PixelAt(s, int(cx), int(cy)).r, 255) << "the hole";
    int off = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x)
            if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) > 107 && std::abs(PixelAt(s, x, y).r - grey) > 2) ++off;
    EXPECT_EQ(off, 0);
}

TEST(Cutout, ATranslucentCutoutIsEvenAndEqualDrawsOnlyInside) {
    UseHeadlessDrivers();
    OffscreenRenderer r;
    CutoutScene translucent(6, {0, 0, 0, 0.5f});
    SDL_Surface* s = translucent.Render(r);
    const Rgb grey = PixelAt(s, 10, 10);
    EXPECT_NEAR(grey.r, 128, 2);
    for (int y = 0; y < 960; y += 7)
        for (int x = 0; x < 540; x += 5)
            if (std::hypot(x + 0.5f - 270, y + 0.5f - 480) > 102)
                // Blending rounds a step either way between triangles; covered twice would be a quarter, 64.
                ASSERT_NEAR(PixelAt(s, x, y).r, grey.r, 2) << x << "," << y;

    CutoutScene inside(3, {0, 0, 1, 1});
    s = inside.Render(r);
    EXPECT_EQ(PixelAt(s, 270, 480), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAt(s, 5, 5), (Rgb{255, 255, 255}));
}

TEST(Cutout, WithoutAMaskAboveItTheImageIsDrawnWhole) {
    UseHeadlessDrivers();
    CutoutScene scene(6, {1, 0, 0, 1});
    scene.e.Destroy(scene.e.Find("Hole")->GetComponent<Mask>());
    scene.e.Step(0.02f);
    OffscreenRenderer r;
    EXPECT_EQ(PixelAt(scene.Render(r), 270, 480), (Rgb{255, 0, 0}));
}

TEST(SameButTheWorld, OnlyTheScenesTrianglesMayDiffer) {
    auto frame = [](float x, const char* label) {
        DrawList list = Blank(100, 100);
        DrawTriangles& world = list.AddTriangles();
        world.world = true;
        world.vertices = {{{x, 0}, {1, 0, 0, 1}, {}}, {{10, 0}, {1, 0, 0, 1}, {}}, {{0, 10}, {1, 0, 0, 1}, {}}};
        world.indices = {0, 1, 2};
        DrawText t;
        t.text = label;
        list.AddText(t);
        return list;
    };
    EXPECT_TRUE(SameButTheWorld(frame(0, "a"), frame(5, "a")));
    EXPECT_FALSE(SameButTheWorld(frame(0, "a"), frame(0, "b")));
    DrawList ui = frame(0, "a");
    ui.commands[0].triangles.world = false;  // the same change in the interface's triangles shows at once
    DrawList moved = frame(5, "a");
    moved.commands[0].triangles.world = false;
    EXPECT_FALSE(SameButTheWorld(ui, moved));
}

}  // namespace
#endif
