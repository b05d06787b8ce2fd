#pragma once
// What every test that runs the game's scenes shares: a fresh data directory, statics at "process start", and
// an engine on a simulated clock over that directory. A folder's harness derives from this, registers the
// scenes it needs after NewProcess() and adds the look-ups its tests use. NewProcess() can run again within a
// test: the game starts over the same directory, as a relaunched process would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "tests/support/TempDir.h"

namespace test_support {

class GameHarness : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit GameHarness(std::string_view label = "game") : data_(label) { engine::ResetAllStatics(); }
    // In TearDown, before the test's own members go: the scene's objects may still call them as they end.
    void TearDown() override { EndProcess(); }
    ~GameHarness() override { EndProcess(); }

    // Ends the running process, if any, and starts a new engine over the data directory: nothing registered,
    // nothing loaded.
    engine::Engine& NewProcess(double utc, int localOffsetSeconds = 0) {
        EndProcess();
        engine_ = std::make_unique<engine::Engine>();
        engine_->application().persistentDataPath = data_.path();
        engine_->SetClock(std::make_unique<engine::SimulatedClock>(utc, localOffsetSeconds));
        return *engine_;
    }
    // The engine goes first, so its objects' last calls still find the statics; then the statics reset.
    void EndProcess() {
        engine_.reset();
        engine::ResetAllStatics();
    }
    // An empty data directory, as a fresh install finds it; call between processes.
    void ClearData() { data_.Clear(); }

    // Const like a pointer to it: a const look-up may still read the engine's log.
    engine::Engine& engine() const { return *engine_; }
    bool running() const { return engine_ != nullptr; }
    std::filesystem::path DataDir() const { return data_.path(); }
    std::filesystem::path DataFile(const std::string& name) const { return data_.File(name); }

    void Frame(float dt = kFrame) { engine_->Step(dt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Whole frames for `seconds` of game time.
    void Seconds(double seconds) { Frames(int(seconds * 60 + 0.5)); }

private:
    TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace test_support
