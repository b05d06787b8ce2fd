// The still backdrop drawn once into a layer and copied in under what moves: every frame must come out
// exactly as drawing the whole list anew would (the still batches joined to the batch after them, as the
// frame builder made one batch of them before), and the layer is drawn again only when the backdrop changes.
#if DRAGONEGG_HAVE_SDL
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/backend/sdl/Offscreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/scene3d/Camera.h"
#include "platform/engine/scene3d/MeshRenderer.h"

using namespace engine;
using namespace sdltest;

namespace {

constexpr int kWidth = 160, kHeight = 240;

DrawList Joined(const DrawList& list) {
    DrawList joined = list;
    size_t stills = 0;
    while (stills < joined.commands.size() && joined.commands[stills].triangles.still) ++stills;
    if (stills == 0) return joined;
    DrawTriangles all;
    const size_t through =
        stills < joined.commands.size() && joined.commands[stills].triangles.afterStill ? stills + 1 : stills;
    for (size_t i = 0; i < through; ++i) {
        const DrawTriangles& part = joined.commands[i].triangles;
        const int base = int(all.vertices.size());
        all.vertices.insert(all.vertices.end(), part.vertices.begin(), part.vertices.end());
        for (int index : part.indices) all.indices.push_back(base + index);
    }
    joined.commands.erase(joined.commands.begin(), joined.commands.begin() + long(through));
    joined.commands.insert(joined.commands.begin(), DrawCommand{});
    joined.commands.front().triangles = std::move(all);
    return joined;
}

// A square facing the camera (which looks along +z), half size h, in a colour that may be see-through.
MeshPtr Square(float h, Color c) {
    auto m = std::make_shared<Mesh>();
    m->positions = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    m->colors.assign(4, c);
    m->indices = {0, 1, 2, 0, 2, 3};
    return m;
}

MeshRenderer* Add(Engine& e, MeshPtr mesh, Vec3 at, bool isStatic) {
    GameObject* o = e.CreateObject("Mesh");
    o->transform().setPosition(at);
    auto* r = o->AddComponent<MeshRenderer>(std::move(mesh));
    r->lit = false;
    r->isStatic = isStatic;
    return r;
}

// A still backdrop of overlapping, partly see-through squares far off, a static one in front of what moves
// (which must stay out of the layer), and a square that moves about in between.
class StillLayerScene : public testing::Test {
protected:
    StillLayerScene() {
        UseHeadlessDrivers();
        e.application().screenWidth = kWidth;
        e.application().screenHeight = kHeight;
        camera = e.CreateObject("Main Camera");
        camera->transform().setPosition({0, 0, -5});
        camera->AddComponent<Camera>()->backgroundColor = {0.3f, 0.5f, 0.7f, 1};
        Add(e, Square(6, {0.2f, 0.6f, 0.3f, 1}), {0, -2, 20}, true);
        Add(e, Square(2, {1, 0.9f, 0.2f, 0.6f}), {1, 1, 15}, true);
        Add(e, Square(1.5f, {0.9f, 0.2f, 0.2f, 0.5f}), {-1, 0, 12}, true);
        Add(e, Square(0.4f, {1, 1, 1, 0.7f}), {0.5f, -0.5f, -2}, true);
        moving = Add(e, Square(1, {0.1f, 0.1f, 0.9f, 0.8f}), {0, 0, 3}, false);
    }

    void ExpectTheSameFrame(const std::string& when) {
        SCOPED_TRACE(when);
        DrawList list;
        BuildDrawList(e, kWidth, kHeight, list);
        ASSERT_FALSE(list.commands.empty());
        ASSERT_TRUE(list.commands[0].triangles.still);
        std::string error;
        ASSERT_TRUE(kept.Render(list, &error)) << error;
        ASSERT_TRUE(plain.Render(Joined(list), &error)) << error;
        ASSERT_EQ(kept.PixelBytes(), plain.PixelBytes());
    }

    Engine e;
    GameObject* camera;
    MeshRenderer* moving;
    OffscreenRenderer kept, plain;
};

TEST_F(StillLayerScene, FramesOverTheKeptLayerAreThoseOfTheWholeListDrawnAnew) {
    for (int i = 0; i < 24; ++i) {
        moving->transform().setPosition({0.1f * float(i % 7) - 0.3f, 0.05f * float(i % 5), 3 + 0.02f * float(i % 3)});
        ExpectTheSameFrame("frame " + std::to_string(i));
    }
    EXPECT_EQ(kept.renderer()->stillLayerDraws(), 1u) << "the backdrop stood still";

    // What moves goes behind part of the backdrop: that part leaves the layer and is drawn in order.
    moving->transform().setPosition({0, 0, 16});
    ExpectTheSameFrame("the moving square behind the yellow one");
    EXPECT_EQ(kept.renderer()->stillLayerDraws(), 2u);

    camera->transform().Translate({0.2f, 0.1f, 0});
    ExpectTheSameFrame("after the camera moved");
    EXPECT_EQ(kept.renderer()->stillLayerDraws(), 3u);
}

// A backdrop of fewer triangles than the renderer's minimum is drawn with the rest each frame, over the
// ground cleared to its colour: the same pixels, and no layer drawn however the camera moves.
TEST_F(StillLayerScene, ABackdropOfFewerTrianglesThanTheMinimumIsDrawnAsItIs) {
    ExpectTheSameFrame("the first frame, layered");
    ASSERT_EQ(kept.renderer()->stillLayerDraws(), 1u);
    kept.renderer()->SetStillLayerMinimum(1000);
    for (int i = 0; i < 3; ++i) {
        camera->transform().Translate({0.2f, 0.1f, 0});
        ExpectTheSameFrame("after the camera moved " + std::to_string(i + 1) + " times");
    }
    EXPECT_EQ(kept.renderer()->stillLayerDraws(), 1u);
}

TEST(StillLayer, ListsOfAnotherSizeOrClearColourDrawTheirOwnLayer) {
    UseHeadlessDrivers();
    OffscreenRenderer kept, plain;
    for (int w : {64, 80}) {
        for (Color clear : {Color{1, 1, 1, 1}, Color{0.2f, 0.4f, 0.6f, 1}}) {
            DrawList list = Blank(w, 48, clear);
            AddQuad(list, 4, 4, 30, 30, Color{1, 0, 0, 0.5f});
            list.commands.back().triangles.still = true;
            AddQuad(list, 20, 10, 30, 30, Color{0, 0, 1, 0.75f});
            std::string error;
            ASSERT_TRUE(kept.Render(list, &error)) << error;
            const size_t draws = kept.renderer()->stillLayerDraws();
            ASSERT_TRUE(kept.Render(list, &error)) << error;
            EXPECT_EQ(kept.renderer()->stillLayerDraws(), draws) << "the same list drew its layer again";
            for (DrawCommand& c : list.commands) c.triangles.still = false;
            ASSERT_TRUE(plain.Render(list, &error)) << error;
            EXPECT_EQ(kept.PixelBytes(), plain.PixelBytes()) << w;
        }
        // A new size starts a new renderer; in it both clear colours had a layer of their own.
        EXPECT_EQ(kept.renderer()->stillLayerDraws(), 2u);
    }
}

// A batch cut in two keeps the one blend mode: an opaque still part is blended when the rest cut from it is
// see-through (and the layer drawn again when the rest's opacity changes).
TEST(StillLayer, TheCutBatchKeepsTheBlendModeOfTheWhole) {
    UseHeadlessDrivers();
    OffscreenRenderer kept, plain;
    for (float restAlpha : {0.5f, 1.0f, 0.5f}) {
        SCOPED_TRACE(restAlpha);
        DrawList list = Blank(64, 48, {0.3f, 0.6f, 0.9f, 1});
        AddQuad(list, 2, 2, 40, 40, Color{0.9f, 0.3f, 0.1f, 1});
        list.commands.back().triangles.still = true;
        AddQuad(list, 20, 10, 30, 30, Color{0, 0, 1, restAlpha});
        list.commands.back().triangles.afterStill = true;
        std::string error;
        ASSERT_TRUE(kept.Render(list, &error)) << error;
        ASSERT_TRUE(plain.Render(Joined(list), &error)) << error;
        EXPECT_EQ(kept.PixelBytes(), plain.PixelBytes());
    }
    EXPECT_EQ(kept.renderer()->stillLayerDraws(), 3u);
}

// A wall covered below a height by a floor that reaches it (the sky's walls behind the sea): drawn only down to
// the row below which none of it shows, it leaves the pixels drawing it whole leaves, in the layer or not,
// however the camera turns.
TEST(StillLayer, AMeshCoveredBelowAHeightLeavesTheSamePixelsAsDrawnWhole) {
    UseHeadlessDrivers();
    struct Pose {
        const char* what;
        Vec3 turn;  // the camera's Euler angles, degrees
    };
    for (const Pose& pose :
         {Pose{"looking ahead", {0, 0, 0}}, Pose{"looking down", {12, 0, 0}}, Pose{"turned and rolled", {4, 20, 15}}}) {
        SCOPED_TRACE(pose.what);
        Engine e;
        e.application().screenWidth = kWidth;
        e.application().screenHeight = kHeight;
        GameObject* camera = e.CreateObject("Main Camera");
        camera->transform().setPosition({0, 0, -5});
        camera->transform().setLocalRotation(Quat::Euler(pose.turn.x, pose.turn.y, pose.turn.z));
        camera->AddComponent<Camera>()->backgroundColor = {0.3f, 0.5f, 0.7f, 1};
        // A wall from dark at its foot to light at its top, four triangles round its middle.
        auto wall = std::make_shared<Mesh>();
        wall->positions = {{0, 0, 0}, {-30, -20, 0}, {-30, 20, 0}, {30, 20, 0}, {30, -20, 0}};
        wall->colors = {{0.5f, 0.6f, 0.8f, 1},
                        {0.1f, 0.2f, 0.4f, 1},
                        {0.9f, 0.95f, 1, 1},
                        {0.9f, 0.95f, 1, 1},
                        {0.1f, 0.2f, 0.4f, 1}};
        wall->indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
        MeshRenderer* sky = Add(e, wall, {0, 0, 20}, true);
        sky->background = true;
        auto floor = std::make_shared<Mesh>();
        floor->positions = {{-30, -1, -4}, {-30, -1, 20}, {30, -1, 20}, {30, -1, -4}};
        floor->colors.assign(4, {0.1f, 0.4f, 0.8f, 1});
        floor->indices = {0, 1, 2, 0, 2, 3};
        Add(e, floor, {}, true);
        Add(e, Square(0.5f, {1, 1, 1, 0.7f}), {0, 0, 2}, false);

        DrawList whole, covered;
        BuildDrawList(e, kWidth, kHeight, whole);
        sky->coveredBelow = -1.2f;
        BuildDrawList(e, kWidth, kHeight, covered);
        ASSERT_FALSE(covered.commands.empty());
        EXPECT_LT(covered.commands[0].triangles.coveredFromY, kHeight * 0.75f) << "little of the wall was cut";
        OffscreenRenderer reference, kept, plain;
        std::string error;
        ASSERT_TRUE(reference.Render(whole, &error)) << error;
        ASSERT_TRUE(kept.Render(covered, &error)) << error;
        EXPECT_EQ(kept.renderer()->stillLayerDraws(), 1u);
        EXPECT_EQ(kept.PixelBytes(), reference.PixelBytes());
        for (DrawCommand& c : covered.commands) c.triangles.still = c.triangles.afterStill = false;
        for (DrawCommand& c : whole.commands) c.triangles.still = c.triangles.afterStill = false;
        OffscreenRenderer plainWhole;
        ASSERT_TRUE(plainWhole.Render(whole, &error)) << error;
        ASSERT_TRUE(plain.Render(covered, &error)) << error;
        EXPECT_EQ(plain.PixelBytes(), plainWhole.PixelBytes());
    }
}

// A reset of the graphics device loses what target textures held: the layer is drawn again after one.
TEST(StillLayer, ADeviceResetHasTheLayerDrawnAgain) {
    UseHeadlessDrivers();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    OffscreenRenderer kept;
    DrawList list = Blank(32, 32);
    AddQuad(list, 0, 0, 20, 20, Color{0, 1, 0, 1});
    list.commands.back().triangles.still = true;
    std::string error;
    ASSERT_TRUE(kept.Render(list, &error)) << error;
    ASSERT_TRUE(kept.Render(list, &error)) << error;
    EXPECT_EQ(kept.renderer()->stillLayerDraws(), 1u);
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    SDL_PushEvent(&reset);
    ASSERT_TRUE(kept.Render(list, &error)) << error;
    EXPECT_EQ(kept.renderer()->stillLayerDraws(), 2u);
    SDL_FlushEvent(SDL_RENDER_TARGETS_RESET);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
#endif
