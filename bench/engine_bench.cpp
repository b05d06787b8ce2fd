// The engine's per-frame cost and the bus's per-broadcast cost.
#include <benchmark/benchmark.h>

#include "core/Messenger.h"
#include "platform/engine/Engine.h"

namespace {

struct Subscriber {
    int calls = 0;
    void OnEvent() { ++calls; }
};

void BM_BroadcastToThreePlainSubscribers(benchmark::State& state) {
    Messenger::ResetStatics();
    Subscriber s[3];
    for (auto& x : s) Messenger::AddListener(MessengerKeys::UpdateCoinsCounterUI, &x, &Subscriber::OnEvent);
    for (auto _ : state) Messenger::Broadcast(MessengerKeys::UpdateCoinsCounterUI);
    benchmark::DoNotOptimize(s[0].calls);
    Messenger::ResetStatics();
}
BENCHMARK(BM_BroadcastToThreePlainSubscribers);

// An idle scene: components with nothing to do every frame, as most of a real scene is.
struct Idle : engine::Component {
    int frames = 0;
    void Update() override { ++frames; }
};
struct Quiet : engine::Component {};

void BM_IdleFrame200Objects400Components(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 200; ++i) {
        auto* o = engine.CreateObject("obj" + std::to_string(i));
        o->AddComponent<Idle>();
        o->AddComponent<Quiet>();
    }
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_IdleFrame200Objects400Components);

}  // namespace

BENCHMARK_MAIN();
