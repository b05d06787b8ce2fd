// The save file is read once at start and written every 30 seconds, on the main thread, in the frame that
// saves: reading plus writing a few play sessions' worth of keys should stay under 4 microseconds.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/Encoder.h"

namespace {

const std::vector<uint8_t>& Session() {
    static const std::vector<uint8_t> bytes = [] {
        std::ifstream in(DRAGONEGG_BENCH_DATA "/platform/nrbf/data/session.dat", std::ios::binary);
        if (!in) throw std::runtime_error("cannot open session.dat");
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Session().size()));
}

void BM_Decode(benchmark::State& state) {
    for (auto _ : state) {
        nrbf::DecodeResult result = nrbf::Decode(Session());
        if (!result.ok()) state.SkipWithError(result.error->ToString().c_str());
        benchmark::DoNotOptimize(result);
    }
    SetBytes(state);
}
BENCHMARK(BM_Decode);

void BM_Encode(benchmark::State& state) {
    nrbf::DecodeResult decoded = nrbf::Decode(Session());
    for (auto _ : state) {
        std::vector<uint8_t> bytes = nrbf::Encode(decoded.data);
        benchmark::DoNotOptimize(bytes.data());
    }
    SetBytes(state);
}
BENCHMARK(BM_Encode);

void BM_DecodeThenEncode(benchmark::State& state) {
    for (auto _ : state) {
        nrbf::DecodeResult result = nrbf::Decode(Session());
        std::vector<uint8_t> bytes = nrbf::Encode(result.data);
        benchmark::DoNotOptimize(bytes.data());
    }
    SetBytes(state);
    state.SetLabel("goal < 4 us");
}
BENCHMARK(BM_DecodeThenEncode);

}  // namespace

BENCHMARK_MAIN();
