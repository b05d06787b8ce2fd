// The main scene's still backdrop (sky, sea, island, clouds) kept in the renderer's layer while the egg is
// tapped: every frame must come out exactly as drawing the whole list anew would draw it (the list as it was
// before the backdrop had a batch of its own: one mesh batch), and the layer is drawn again only when the
// camera moves.
#if DRAGONEGG_HAVE_SDL
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/Offscreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/scene3d/Camera.h"
#include "scenes/ProcessState.h"
#include "scenes/Scenes.h"

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;

// The still batches joined to the batch after them, as the frame builder made one batch of them before.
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

class StillBackdropTest : public testing::Test {
protected:
    StillBackdropTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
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
    ~StillBackdropTest() override {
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
        ASSERT_EQ(kept_.PixelBytes(), plain_.PixelBytes());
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

TEST_F(StillBackdropTest, FramesOverTheKeptLayerAreThoseOfTheWholeListDrawnAnew) {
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

}  // namespace
#endif
