// The cost of a save, as the game makes one every 30 s and on pause, quit and scene changes: the pre-save
// step (SavePlayer to the collectors and the statistics tracker, the save time, the economy), the encoding,
// and the durable writes (the save file replaced atomically with its backup kept, the statistics and clock
// files beside it, everything flushed to the disk). In the window the frame pays for the pre-save step, the
// encoding and the hand-off (goal: under 50 us); the writer thread pays for the writes.
//
// Each save is timed on its own, so the min_us / median_us / max_us counters are of single saves; the
// figure itself is their mean.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/Messenger.h"
#include "persistence/ClockGuard.h"
#include "persistence/DataHelper.h"
#include "persistence/PlayerStatistics.h"
#include "persistence/SaveFile.h"
#include "persistence/SaveWriter.h"
#include "persistence/SideFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/nrbf/Encoder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Stands in for what listens to SavePlayer: the two collectors, which copy their state into the store, and
// the statistics tracker, which writes the statistics and the latest clock seen beside the save. Each save
// comes 30 s of play after the last, so the clock file has news every time, as in play.
struct PreSaveListeners {
    DataHelper* store = nullptr;
    int ticks = 0;
    void OnSavePlayer() {
        store->SetInt("CURRENT_COINS_COLLECTOR", ++ticks);
        store->SetInt("MAX_COINS_CAPACITY", 300);
        store->SetInt("COINS_PER_MINUTE", 2);
        store->SetInt("DIAMONDS_COUNT", 2);
        store->engine().clock().Shift(30);
        PlayerStatistics::Edit().taps = ticks;
        ClockGuard::Record();
        PlayerStatistics::Save();
    }
};

// A store loaded from a few play sessions' worth of the game's own keys, as the platform saved them, in a
// data directory of its own.
class SessionStore {
public:
    SessionStore() : dir_(fs::temp_directory_path() / ("dragonegg_save_bench_" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy_file(fs::path(DRAGONEGG_BENCH_DATA) / "platform" / "nrbf" / "data" / "session.dat",
                      dir_ / "MySaveDataJSON.dat");
        engine::ResetAllStatics();
        engine_ = std::make_unique<engine::Engine>();
        engine_->application().persistentDataPath = dir_.string();
        engine_->SetClock(std::make_unique<engine::SimulatedClock>(1766534530.0));
        // Counted as they come: the log keeps only its latest lines.
        engine_->log().sink = [this](const engine::LogLine& line) {
            saved_ += line.text == "Saved";
            failed_ += line.level != engine::LogLevel::Info;
        };
        store_ = engine_->CreateObject("Context")->AddComponent<DataHelper>();
        store_->LoadFromFile();
        listeners_.store = store_;
        Messenger::AddListener(MessengerKeys::SavePlayer, &listeners_, &PreSaveListeners::OnSavePlayer);
        DataHelper::onSaveEconomy = [this] {
            store_->SetInt("TAPS_COUNT", ++taps_);
            store_->SetInt("COINS_COUNT", taps_);
            store_->SetInt("TAP_POWER", 1);
        };
    }
    ~SessionStore() {
        engine_.reset();
        engine::ResetAllStatics();
        fs::remove_all(dir_);
    }

    engine::Engine& engine() { return *engine_; }
    DataHelper& store() { return *store_; }
    std::string SavePath() const { return (dir_ / "MySaveDataJSON.dat").string(); }
    size_t Saved() const { return saved_; }
    bool AllWritten() const { return failed_ == 0; }
    double FileBytes() const { return double(fs::file_size(dir_ / "MySaveDataJSON.dat")); }

private:
    fs::path dir_;
    std::unique_ptr<engine::Engine> engine_;
    DataHelper* store_ = nullptr;
    PreSaveListeners listeners_;
    int taps_ = 0;
    size_t saved_ = 0, failed_ = 0;
};

class SaveTimes {
public:
    explicit SaveTimes(benchmark::State& state) : state_(state) {}
    // Times one call and gives it to the benchmark as the iteration's time.
    template <class F>
    void Time(F&& f) {
        Clock::time_point start = Clock::now();
        f();
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        us_.push_back(seconds * 1e6);
        state_.SetIterationTime(seconds);
    }
    void Report() {
        if (us_.empty()) return;
        std::sort(us_.begin(), us_.end());
        state_.counters["min_us"] = us_.front();
        state_.counters["median_us"] = us_[us_.size() / 2];
        state_.counters["max_us"] = us_.back();
    }

private:
    benchmark::State& state_;
    std::vector<double> us_;
};

// The whole save in the frame that makes it, as headless runs still do, and as every save did before the
// writer thread.
void BM_WholeSaveInTheFrame(benchmark::State& state) {
    SessionStore session;
    SaveTimes times(state);
    for (auto _ : state) times.Time([&] { session.store().Save(); });
    if (session.Saved() != size_t(state.iterations())) state.SkipWithError("a save failed");
    times.Report();
    state.counters["bytes"] = session.FileBytes();
}
BENCHMARK(BM_WholeSaveInTheFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The frame's share of a save in the window: the pre-save step, the encoding and the hand-off to the writer.
// The writer is idle when each save comes, as it is every 30 s in play: the wait for it is not timed.
void BM_SaveOnTheMainThread(benchmark::State& state) {
    SessionStore session;
    session.engine().application().headless = false;
    SaveTimes times(state);
    for (auto _ : state) {
        times.Time([&] { session.store().Save(); });
        session.store().WaitForWrites();
    }
    if (session.Saved() != size_t(state.iterations())) state.SkipWithError("a save failed");
    times.Report();
    state.SetLabel("goal < 50 us");
}
// Each save also waits, untimed, for its writes: a fixed count keeps the run to seconds.
BENCHMARK(BM_SaveOnTheMainThread)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1000);

// Saves one after another while the writer is still busy with the last: the frame's share stays the
// encoding, and the writer writes only the newest of the saves that queued up behind it.
void BM_SavesFasterThanTheDisk(benchmark::State& state) {
    SessionStore session;
    session.engine().application().headless = false;
    SaveTimes times(state);
    for (auto _ : state) times.Time([&] { session.store().Save(); });
    session.store().WaitForWrites();
    if (!session.AllWritten()) state.SkipWithError("a save failed");
    times.Report();
    state.counters["writes_per_save"] = double(session.Saved()) / double(state.iterations());
}
BENCHMARK(BM_SavesFasterThanTheDisk)->Unit(benchmark::kMicrosecond)->UseManualTime();

// What the writer thread does for each save: the durable writes of the save file (backup kept) and of the
// two files beside it.
void BM_DurableWritesOnTheWriter(benchmark::State& state) {
    SessionStore session;
    const SaveWriter::Job save{session.SavePath(), nrbf::Encode(session.store().GetSaveData()), true};
    const std::string stats = sidefile::PathOf(PlayerStatistics::kFileName),
                      clock = sidefile::PathOf(ClockGuard::kFileName);
    SaveTimes times(state);
    bool ok = true;
    for (auto _ : state) {
        times.Time([&] {
            ok = SaveWriter::Write(save).ok && ok;
            ok = sidefile::Write(stats, {{"taps", state.iterations()}}) && ok;
            ok = sidefile::Write(clock, {{"latestTimeSeen", 1766534530}}) && ok;
        });
    }
    if (!ok) state.SkipWithError("a write failed");
    times.Report();
}
BENCHMARK(BM_DurableWritesOnTheWriter)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
