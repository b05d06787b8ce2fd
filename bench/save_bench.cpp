// The cost of one whole save, as the game makes it every 30 s and on pause, quit and scene changes: the
// pre-save step (SavePlayer to the collectors, the save time, the economy), the encoding, and the atomic
// replacement of the file with its backup kept and everything synced to the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/Messenger.h"
#include "persistence/DataHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the two collectors, which copy their state into the store on SavePlayer.
struct Collectors {
    DataHelper* store = nullptr;
    int ticks = 0;
    void OnSavePlayer() {
        store->SetInt("CURRENT_COINS_COLLECTOR", ++ticks);
        store->SetInt("MAX_COINS_CAPACITY", 300);
        store->SetInt("COINS_PER_MINUTE", 2);
        store->SetInt("DIAMONDS_COUNT", 2);
    }
};

void BM_WholeSaveOfASessionsStore(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("dragonegg_save_bench_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A few play sessions' worth of the game's own keys, as the platform saved them.
    fs::copy_file(fs::path(DRAGONEGG_BENCH_DATA) / "platform" / "nrbf" / "data" / "session.dat",
                  dir / "MySaveDataJSON.dat");

    engine::ResetAllStatics();
    {
        engine::Engine engine;
        engine.application().persistentDataPath = dir.string();
        engine.SetClock(std::make_unique<engine::SimulatedClock>(1766534530.0));
        DataHelper* store = engine.CreateObject("Context")->AddComponent<DataHelper>();
        store->LoadFromFile();
        Collectors collectors{store};
        Messenger::AddListener(MessengerKeys::SavePlayer, &collectors, &Collectors::OnSavePlayer);
        int taps = 0;
        DataHelper::onSaveEconomy = [&] {
            store->SetInt("TAPS_COUNT", ++taps);
            store->SetInt("COINS_COUNT", taps);
            store->SetInt("TAP_POWER", 1);
        };
        for (auto _ : state) store->Save();
        if (engine.log().Count("Saved") != size_t(state.iterations())) state.SkipWithError("a save failed");
        state.counters["bytes"] = double(fs::file_size(dir / "MySaveDataJSON.dat"));
    }
    engine::ResetAllStatics();
    fs::remove_all(dir);
}
BENCHMARK(BM_WholeSaveOfASessionsStore)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
