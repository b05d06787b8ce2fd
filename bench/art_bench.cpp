// Painting the interface's pictures, which the main scene does while it is built: the coin, the diamond
// and the candy cane, each 128 pixels across (a picture is painted once a process), and every icon.
#include <benchmark/benchmark.h>

#include "scenes/art/Icons.h"

namespace {

using namespace scenes::art;

void BM_PaintTheMainScenesIcons(benchmark::State& state) {
    for (auto _ : state) {
        for (IconKind kind : {IconKind::Coin, IconKind::Diamond, IconKind::CandyCane})
            benchmark::DoNotOptimize(PaintIcon(kind, 128));
    }
}
BENCHMARK(BM_PaintTheMainScenesIcons)->Unit(benchmark::kMillisecond);

void BM_PaintEveryIcon(benchmark::State& state) {
    for (auto _ : state)
        for (IconKind kind : kAllIconKinds) benchmark::DoNotOptimize(PaintIcon(kind, 128));
}
BENCHMARK(BM_PaintEveryIcon)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
