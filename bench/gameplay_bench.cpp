// The main scene "TheEgg" headless: one frame with a tap on the egg in it, and an hour of play at one tap a
// second (216,000 frames at 60 a second). Goals: under 20 us a frame; the hour under 3 s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include "audio/AudioManager.h"
#include "collectors/CoinsCollector.h"
#include "collectors/DiamondsCollector.h"
#include "context/Context.h"
#include "context/SceneUtils.h"
#include "core/Messenger.h"
#include "gameplay/CandyConeSpawnManager.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/EggHelper.h"
#include "gameplay/FeedBar.h"
#include "gameplay/GameManager.h"
#include "gameplay/HealthBar.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TapController.h"
#include "localization/Lang.h"
#include "persistence/CONS.h"
#include "persistence/DataHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LocateOnScreen.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/sdk/Services.h"
#include "scenes/ProcessState.h"
#include "scenes/Scenes.h"
#include "ui/popups/UIOverlayController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A fresh install in a directory of its own, with the game's own local analytics writing its file there.
class Game {
public:
    explicit Game(const char* name) {
        dir_ = std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        scenes::ResetProcessState();
        engine_ = std::make_unique<engine::Engine>();
        engine_->application().persistentDataPath = dir_.string();
        engine_->SetClock(std::make_unique<engine::SimulatedClock>(1797971584.0));
        engine_->random().Seed(11);
        engine_->log().sink = nullptr;
        scenes::RegisterScenes(*engine_);
        engine_->LoadSceneNow(scenes::kMainScene);
        // A fresh start's daily diamond popup comes a second in and holds the egg's taps back until it is
        // closed: the figures are of play, so the popups are switched off.
        if (auto* popups = engine_->FindObjectOfType<UIOverlayController>()) popups->setEnabled(false);
    }
    ~Game() {
        engine_.reset();
        scenes::ResetProcessState();
        std::filesystem::remove_all(dir_);
    }
    engine::Engine& engine() { return *engine_; }
    DataHelper& store() { return *Context::dataHelper(); }
    void Tap(engine::Vec2 at) {
        engine_->input().Press(at);
        engine_->Step(kFrame);
        engine_->input().Release(at);
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};

// Steady play: the egg is given more health than any run can take, so every frame's tap hits it and
// floats a label, and about 40 labels are rising at any moment. With the argument 0 no tap releases a bonus
// pickup, which shows what the pickups cost apart from the rest.
void BM_TheEggFrameWithATap(benchmark::State& state) {
    Game game("bench_egg_frame");
    if (state.range(0) == 0) {
        auto* pickups = game.engine().FindObjectOfType<CandyConeSpawnManager>();
        pickups->diamondSpawnChance = pickups->candyCaneSpawnChance = 0;
    }
    game.engine().Step(kFrame);
    // After the start, which gives a saved health above the egg's maximum back its maximum.
    game.store().SetInt(std::string(CONS::CURRENT_EGG_HEALTH_) + "GOLD", INT_MAX);
    const engine::Vec2 egg = *engine::LocateOnScreen(game.engine(), CONS::PLAYER_EGG);
    for (int i = 0; i < 120; ++i) game.Tap(egg);
    for (auto _ : state) game.Tap(egg);
    state.counters["coins"] = GameManager::Coins();
    state.SetLabel("goal < 20 us");
}
BENCHMARK(BM_TheEggFrameWithATap)->ArgName("pickups")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// What one press costs the UI alone: finding the topmost press target under the finger, with the pickups of
// steady play (about seventy, each a target) on the screen.
void BM_TheEggPressFindsItsTarget(benchmark::State& state) {
    Game game("bench_egg_press");
    game.store().SetInt(std::string(CONS::CURRENT_EGG_HEALTH_) + "GOLD", INT_MAX);
    game.engine().Step(kFrame);
    const engine::Vec2 egg = *engine::LocateOnScreen(game.engine(), CONS::PLAYER_EGG);
    for (int i = 0; i < 600; ++i) game.Tap(egg);
    for (auto _ : state) benchmark::DoNotOptimize(engine::EventSystem::RaycastTopmost(game.engine(), egg));
}
BENCHMARK(BM_TheEggPressFindsItsTarget)->Unit(benchmark::kMicrosecond);

// The same scene with nobody tapping: what every frame costs anyway.
void BM_TheEggFrameIdle(benchmark::State& state) {
    Game game("bench_egg_idle");
    game.engine().Step(kFrame);
    for (auto _ : state) game.engine().Step(kFrame);
}
BENCHMARK(BM_TheEggFrameIdle)->Unit(benchmark::kMicrosecond);

// An hour from a fresh install: the gold egg cracks after 800 taps and the dragon is fed for the rest.
void BM_OneHourOneTapASecond(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>("bench_egg_hour");
        game->engine().Step(kFrame);
        const engine::Vec2 egg = *engine::LocateOnScreen(game->engine(), CONS::PLAYER_EGG);
        state.ResumeTiming();
        for (int frame = 1; frame < 216000; ++frame) {
            if (frame % 60 == 0)
                game->Tap(egg);
            else
                game->engine().Step(kFrame);
        }
        state.PauseTiming();
        state.counters["taps"] = GameManager::TestTapsCount;
        state.counters["level"] = LevelManager::GetPlayerLevel();
        state.SetLabel("goal < 3000 ms");
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OneHourOneTapASecond)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
