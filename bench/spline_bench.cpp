// The camera path's per-frame costs: one evaluation of a place on a path, one follower step.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"

namespace {

using engine::Vec3;

// A flight from the main view to the shop and along its row, seven points, unevenly spaced.
const std::vector<Vec3> kSevenPoints = {{0.36f, -2, 4.5f}, {1.5f, -1.6f, 6}, {3, -1.2f, 8.5f}, {4.5f, -1.5f, 10},
                                        {6, -1.8f, 11.5f}, {7, -2, 12},      {7, -2, 9}};

spline::SplinePath* MakePath(engine::Engine& engine) {
    auto* path = engine.CreateObject("path")->AddComponent<spline::SplinePath>();
    path->SetPoints(kSevenPoints);
    for (int i = 0; i < 7; ++i) path->SetNode(i);
    return path;
}

void BM_PositionAndRotationByDistance(benchmark::State& state) {
    engine::Engine engine;
    const spline::SplinePath* path = MakePath(engine);
    // Distances spread over the whole path, so the table search is not always the same short walk.
    std::vector<double> distances;
    for (int i = 0; i < 257; ++i) distances.push_back(path->length() * i / 256);
    size_t i = 0;
    for (auto _ : state) {
        spline::SplineSample s = path->Evaluate(distances[i]);
        benchmark::DoNotOptimize(s);
        if (++i == distances.size()) i = 0;
    }
}
BENCHMARK(BM_PositionAndRotationByDistance);

// One frame of a follower carrying its object with rotation, turning round at each end, nodes on every
// point: the follower's own Update, without the rest of the engine's frame.
void BM_FollowerStep(benchmark::State& state) {
    engine::Engine engine;
    spline::SplinePath* path = MakePath(engine);
    auto* follower = engine.CreateObject("camera")->AddComponent<spline::SplineFollower>();
    follower->SetSpline(path);
    follower->SetSpeed(4);
    follower->SetFollow(true);
    int nodes = 0;
    auto n = follower->nodePassed.Connect([&](const std::vector<int>& passed) { nodes += int(passed.size()); });
    auto e = follower->endReached.Connect([&](double) { follower->SetDirection(spline::Direction::Backward); });
    auto b = follower->beginningReached.Connect([&](double) { follower->SetDirection(spline::Direction::Forward); });
    engine.Step(1.0f / 60);  // sets the frame time the follower reads
    for (auto _ : state) follower->Update();
    benchmark::DoNotOptimize(nodes);
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_FollowerStep);

void BM_SetSevenPoints(benchmark::State& state) {
    engine::Engine engine;
    spline::SplinePath* path = MakePath(engine);
    for (auto _ : state) path->SetPoints(kSevenPoints);
}
BENCHMARK(BM_SetSevenPoints);

}  // namespace

BENCHMARK_MAIN();
