// The still backdrop drawn once into a layer and copied in under what moves: every frame must come out
// exactly as drawing the whole list anew would draw it (the list as it was before the backdrop had a batch of
// its own: one mesh batch), whatever moves, and the layer is drawn again only when the backdrop changes.
#if DRAGONEGG_HAVE_SDL
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/backend/sdl/Offscreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/scene3d/Camera.h"
#include "scenes/ProcessState.h"
#include "scenes/Scenes.h"

using namespace engine;
using namespace sdltest;

namespace {

constexpr int kWidth = 540, kHeight = 960;

// The still batches joined to the batch after them, as the frame builder made one batch of them before.
DrawList Joined(const DrawList& list) {
    DrawList joined = list;
    size_t stills = 0;
    while (stills < joined.commands.size() && joined.commands[stills].triangles.still) ++stills;
    if (stills == 0) return joined;
    DrawTriangles all;
    const size_t through = stills < joined.commands.size() ? stills + 1 : stills;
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

std::vector<uint8_t> Pixels(SDL_Surface* s) {
    std::vector<uint8_t> out;
    const auto* rows = static_cast<const uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        out.insert(out.end(), rows + y * s->pitch, rows + y * s->pitch + s->w * s->format->BytesPerPixel);
    return out;
}

class StillLayerTest : public testing::Test {
protected:
    StillLayerTest() {
        UseHeadlessDrivers();
        char pattern[] = "/tmp/dragonegg-still-XXXXXX";
        dir_ = mkdtemp(pattern) ? pattern : "";
        scenes::ResetProcessState();
        engine_ = std::make_unique<Engine>();
        engine_->application().persistentDataPath = dir_;
        engine_->application().screenWidth = kWidth;
        engine_->application().screenHeight = kHeight;
        engine_->SetClock(std::make_unique<SimulatedClock>(1797971584.0));
        engine_->random().Seed(5);
        engine_->log().sink = nullptr;
        scenes::RegisterScenes(*engine_);
        engine_->LoadSceneNow(scenes::kMainScene);
    }
    ~StillLayerTest() override {
        engine_.reset();
        scenes::ResetProcessState();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    // Draws the engine's frame with the layer kept and, anew, the same frame as one batch; both must match.
    void ExpectTheSameFrame(const char* when) {
        SCOPED_TRACE(when);
        DrawList list;
        BuildDrawList(*engine_, kWidth, kHeight, list);
        ASSERT_FALSE(list.commands.empty());
        EXPECT_TRUE(list.commands[0].triangles.still) << "the backdrop has no still batch";
        std::string error;
        ASSERT_TRUE(kept_.Render(list, &error)) << error;
        ASSERT_TRUE(plain_.Render(Joined(list), &error)) << error;
        ASSERT_EQ(Pixels(kept_.surface()), Pixels(plain_.surface()));
    }
    void Tap(Vec2 at) {
        engine_->input().Press(at);
        engine_->Step(1.0f / 60);
        engine_->input().Release(at);
    }

    std::string dir_;
    std::unique_ptr<Engine> engine_;
    OffscreenRenderer kept_, plain_;
};

TEST_F(StillLayerTest, FramesOverTheKeptLayerAreThoseOfTheWholeListDrawnAnew) {
    for (int i = 0; i < 30; ++i) engine_->Step(1.0f / 60);
    ExpectTheSameFrame("the first frame");
    const std::optional<Vec2> egg = LocateOnScreen(*engine_, "PlayerEgg");
    ASSERT_TRUE(egg.has_value());
    for (int i = 0; i < 12; ++i) {
        Tap(*egg);
        ExpectTheSameFrame("while the egg is tapped");
    }
    for (int i = 0; i < 20; ++i) {
        engine_->Step(1.0f / 60);
        ExpectTheSameFrame("while the egg settles");
    }
    EXPECT_LE(kept_.renderer()->stillLayerDraws(), 4u) << "the layer is drawn again though the backdrop stands";

    // The camera moves: the backdrop is another, and the layer is drawn again for it.
    const size_t before = kept_.renderer()->stillLayerDraws();
    Camera::main(*engine_)->transform().Translate({0.05f, 0.02f, 0});
    engine_->Step(1.0f / 60);
    ExpectTheSameFrame("after the camera moved");
    EXPECT_EQ(kept_.renderer()->stillLayerDraws(), before + 1);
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
            EXPECT_EQ(Pixels(kept.surface()), Pixels(plain.surface())) << w;
        }
        // A new size starts a new renderer; in it both clear colours had a layer of their own.
        EXPECT_EQ(kept.renderer()->stillLayerDraws(), 2u);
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
