// The main scene "TheEgg" headless while the camera travels the shop's row: one frame with the path evaluated,
// the follower carrying the camera's rig, the controller's node handling and the rest of the scene (the main
// screen, the egg, the counters). Goal: under 20 us a frame. Beside it the same scene with the camera resting
// at the main view, so that the travel's own share shows.
//
// Ten repetitions each, reported as min, median and max:
//   build/bench/bench_shop_travel_bench --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/engine/Engine.h"
#include "platform/spline/SplineFollower.h"
#include "scenes/ProcessState.h"
#include "scenes/Scenes.h"
#include "shop/SplineController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A fresh install in a directory of its own, removed at the end.
class Game {
public:
    Game() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dragonegg-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
        dir_ = pattern;
        scenes::ResetProcessState();
        engine_ = std::make_unique<engine::Engine>();
        engine_->application().persistentDataPath = dir_.string();
        engine_->SetClock(std::make_unique<engine::SimulatedClock>(1797971584.0));
        engine_->random().Seed(11);
        engine_->log().sink = nullptr;
        scenes::RegisterScenes(*engine_);
        engine_->LoadSceneNow(scenes::kMainScene);
        engine_->Step(kFrame);
    }
    ~Game() {
        engine_.reset();
        scenes::ResetProcessState();
        std::filesystem::remove_all(dir_);
    }
    void Frame() { engine_->Step(kFrame); }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};

// Keeps the camera stepping along the row, stop 0 to 5 and back, the next step asked for as soon as one
// ends, as a player tapping the arrows without pause would.
class Shopper {
public:
    explicit Shopper(Game& game) : game_(game), controller_(SplineController::Instance.get()) {
        Messenger::Broadcast(MessengerKeys::CameraGoToShop);
        while (controller_->_follower->spline() != controller_->_splineShop.get()) game_.Frame();
        for (int i = 0; i < 10; ++i) game_.Frame();
    }
    void Frame() {
        if (!controller_->IsTripInProgress) {
            const int at = controller_->GetItemCount();
            if (at == SplineController::kShopStopCount - 1) forward_ = false;
            if (at == 0) forward_ = true;
            forward_ ? controller_->ShopItemNext() : controller_->ShopItemPrev();
            ++steps;
        }
        game_.Frame();
        moving += controller_->_follower->follow();
        ++frames;
    }
    int64_t steps = 0, moving = 0, frames = 0;

private:
    Game& game_;
    SplineController* controller_;
    bool forward_ = true;
};

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void BM_TheEggFrameTravellingTheShop(benchmark::State& state) {
    Game game;
    Shopper shopper(game);
    for (int i = 0; i < 600; ++i) shopper.Frame();  // every stop passed once before timing
    for (auto _ : state) shopper.Frame();
    // The tenth of a second before each step starts is a frame or six of rest; the rest move.
    state.counters["moving"] = double(shopper.moving) / double(shopper.frames);
    state.counters["steps"] = double(shopper.steps);
}
BENCHMARK(BM_TheEggFrameTravellingTheShop)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

void BM_TheEggFrameAtTheMainView(benchmark::State& state) {
    Game game;
    for (auto _ : state) game.Frame();
}
BENCHMARK(BM_TheEggFrameAtTheMainView)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

}  // namespace

BENCHMARK_MAIN();
