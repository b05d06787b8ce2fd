// The tweens' per-frame cost: a screen full of pulsing icons, and tweens started and finished in bulk.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"

namespace {

void BM_Frame1000EndlessScaleTweens(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto* o = engine.CreateObject("icon" + std::to_string(i));
        tween::ScaleTo(o->transform(), 1.5f, 1.0f + float(i % 7) * 0.1f).SetLoops(-1, tween::LoopType::Yoyo);
    }
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    benchmark::DoNotOptimize(engine.objects().front()->transform().localScale());
}
BENCHMARK(BM_Frame1000EndlessScaleTweens);

// An empty engine's frame, to subtract from the one above.
void BM_Frame1000ObjectsWithoutTweens(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i) engine.CreateObject("icon" + std::to_string(i));
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_Frame1000ObjectsWithoutTweens);

// 100 short tweens made, run to their end and dropped: the cost of the churn of popups and shakes.
void BM_Start100ShakesAndRunThemOut(benchmark::State& state) {
    engine::Engine engine;
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 100; ++i) objects.push_back(engine.CreateObject("button" + std::to_string(i)));
    int completions = 0;
    for (auto _ : state) {
        for (auto* o : objects) tween::ShakeScale(o->transform(), 0.1f).OnComplete([&] { ++completions; });
        for (int f = 0; f < 7; ++f) engine.Step(1.0f / 60);
    }
    if (completions != int(state.iterations()) * 100) state.SkipWithError("a shake did not complete");
}
BENCHMARK(BM_Start100ShakesAndRunThemOut);

}  // namespace

BENCHMARK_MAIN();
