// The software renderer on a frame the size of the game's screen: ~3000 triangles (meshes, some textured, and UI
// panels) and 20 labels, and the real main scene. The figure that matters is the time per frame in headless
// screenshots; the window's accelerated renderer takes the same draw list.
#include <benchmark/benchmark.h>

#if DRAGONEGG_HAVE_SDL
#include <cmath>
#include <memory>
#include <string>

#include <unistd.h>

#include <filesystem>

#include "audio/AudioManager.h"
#include "collectors/CoinsCollector.h"
#include "collectors/DiamondsCollector.h"
#include "context/Context.h"
#include "context/SceneUtils.h"
#include "core/Messenger.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/EggHelper.h"
#include "gameplay/FeedBar.h"
#include "gameplay/GameManager.h"
#include "gameplay/HealthBar.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TapController.h"
#include "localization/Lang.h"
#include "persistence/DataHelper.h"
#include "platform/backend/sdl/Offscreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/sdk/Services.h"
#include "scenes/ProcessState.h"
#include "scenes/Scenes.h"
#include "ui/popups/UIOverlayController.h"

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;

TexturePtr Checker() {
    auto t = std::make_shared<Texture>("checker", 64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = t->pixel(x, y);
            bool on = ((x / 8) + (y / 8)) % 2;
            p[0] = on ? 240 : 60;
            p[1] = on ? 200 : 90;
            p[2] = 80;
            p[3] = 255;
        }
    return t;
}

// A disc of `slices` triangles, as a projected, shaded mesh would arrive.
void AddDisc(DrawList& list, TexturePtr tex, float cx, float cy, float r, int slices, Color c) {
    DrawTriangles& t = list.AddTriangles(std::move(tex));
    t.vertices.push_back({{cx, cy}, c, {0.5f, 0.5f}});
    for (int i = 0; i <= slices; ++i) {
        float a = float(i) / float(slices) * 2 * kPi;
        Color edge{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a};
        t.vertices.push_back({{cx + r * std::cos(a), cy + r * std::sin(a)},
                              edge,
                              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    for (int i = 1; i <= slices; ++i) t.indices.insert(t.indices.end(), {0, i, i + 1});
}

DrawList Scene() {
    DrawList list;
    list.width = kWidth;
    list.height = kHeight;
    TexturePtr checker = Checker();
    // 140 meshes of 20 triangles: the egg, islands, coins, particles.
    for (int i = 0; i < 140; ++i) {
        float x = float((i * 73) % kWidth), y = float((i * 131) % kHeight), r = 12.0f + float(i % 9) * 6.0f;
        AddDisc(list, i % 3 == 0 ? checker : nullptr, x, y, r, 20, Color{0.9f, 0.5f + 0.003f * i, 0.3f, 0.9f});
    }
    AddDisc(list, nullptr, kWidth / 2.0f, kHeight / 2.0f, 180, 180, Color{1, 0.9f, 0.7f, 1});  // the egg
    // 20 labels over half-transparent panels.
    for (int i = 0; i < 20; ++i) {
        float y = 10.0f + float(i) * 47.0f;
        DrawTriangles& panel = list.AddTriangles();
        Color c{0, 0, 0, 0.35f};
        panel.vertices = {{{20, y}, c, {}}, {{520, y}, c, {}}, {{520, y + 40}, c, {}}, {{20, y + 40}, c, {}}};
        panel.indices = {0, 1, 2, 0, 2, 3};
        DrawText t;
        t.text = i % 2 ? "<b>Монеты:</b> <color=#FFD700>" + std::to_string(1000 + i) + "</color>"
                       : "Tap the egg to hatch a dragon " + std::to_string(i);
        t.rectMin = {20, y};
        t.rectSize = {500, 40};
        t.fontSize = 22;
        t.color = Color::white();
        t.align = TextAlign(i % 9);
        list.AddText(std::move(t));
    }
    return list;
}

size_t TriangleCount(const DrawList& list) {
    size_t n = 0;
    for (const DrawCommand& c : list.commands) n += c.triangles.indices.size() / 3;
    return n;
}

// Of the 3D scene's triangles, those in the still backdrop (drawn once into the kept layer): the rest are
// rasterised every frame, so this share bounds what the layer can save.
double StillShare(const DrawList& list) {
    size_t still = 0, world = 0;
    for (const DrawCommand& c : list.commands) {
        if (c.kind != DrawCommand::Kind::Triangles || !c.triangles.world) continue;
        world += c.triangles.indices.size() / 3;
        if (c.triangles.still) still += c.triangles.indices.size() / 3;
    }
    return world > 0 ? double(still) / double(world) : 0.0;
}

void BM_SoftwareFrame(benchmark::State& state) {
    DrawList list = Scene();
    OffscreenRenderer r;
    std::string error;
    for (auto _ : state)
        if (!r.Render(list, &error)) state.SkipWithError(error.c_str());
    state.counters["triangles"] = double(TriangleCount(list));
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

// One label changes every frame (a coin counter), so one run of text is rasterised a frame.
void BM_SoftwareFrameCountingCoins(benchmark::State& state) {
    DrawList list = Scene();
    OffscreenRenderer r;
    std::string error;
    int coins = 0;
    DrawText* counter = nullptr;
    for (DrawCommand& c : list.commands)
        if (c.kind == DrawCommand::Kind::Text) counter = &c.text;
    for (auto _ : state) {
        counter->text = "<b>Монеты:</b> " + std::to_string(++coins);
        if (!r.Render(list, &error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_SoftwareFrameCountingCoins)->Unit(benchmark::kMillisecond);

void BM_ScreenshotPng(benchmark::State& state) {
    DrawList list = Scene();
    OffscreenRenderer r;
    std::string error, path = (std::filesystem::temp_directory_path() /
                               ("dragonegg_bench_shot_" + std::to_string(::getpid()) + ".png"))
                                  .string();
    for (auto _ : state)
        if (!r.RenderToPng(list, path, &error)) state.SkipWithError(error.c_str());
    std::filesystem::remove(path);
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond);

// The real main scene, a second after a fresh start (the egg on its island, the bars and counters), drawn
// at the game's screen size: what every window frame with something moving costs the software renderer.
// With argument 1 the egg is tapped every frame and the frame built anew each time (the still backdrop
// stays kept while the egg and the labels move over it).
void BM_SoftwareFrameTheEgg(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("bench_sdl_egg_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    scenes::ResetProcessState();
    {
        Engine engine;
        engine.application().persistentDataPath = dir.string();
        engine.application().screenWidth = kWidth;
        engine.application().screenHeight = kHeight;
        engine.SetClock(std::make_unique<SimulatedClock>(1797971584.0));
        engine.random().Seed(3);
        engine.log().sink = nullptr;
        scenes::RegisterScenes(engine);
        engine.LoadSceneNow(scenes::kMainScene);
        // The daily diamond's popup would come a second in and hold the taps back: this is a frame of play.
        if (auto* popups = engine.FindObjectOfType<UIOverlayController>()) popups->setEnabled(false);
        for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);
        const Vec2 egg = LocateOnScreen(engine, "PlayerEgg").value_or(Vec2{kWidth / 2.0f, kHeight / 2.0f});
        DrawList list;
        BuildDrawList(engine, kWidth, kHeight, list);
        OffscreenRenderer r;
        std::string error;
        const bool tapping = state.range(0) == 1;
        for (auto _ : state) {
            if (tapping) {
                engine.input().Press(egg);
                engine.Step(1.0f / 60.0f);
                engine.input().Release(egg);
                BuildDrawList(engine, kWidth, kHeight, list);
            }
            if (!r.Render(list, &error)) state.SkipWithError(error.c_str());
        }
        state.counters["triangles"] = double(TriangleCount(list));
        state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["layers"] = double(r.renderer()->stillLayerDraws());
        state.counters["still"] = StillShare(list);
        state.SetLabel("goal < 12 ms");
    }
    scenes::ResetProcessState();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SoftwareFrameTheEgg)->ArgName("tapping")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
#endif

BENCHMARK_MAIN();
