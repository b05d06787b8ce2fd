#pragma once
// A fresh data directory per test and a game "run": an engine whose main scene holds only the context's
// object, so that a test can start the game, play frames, quit and start again over the same directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "context/Context.h"
#include "context/SceneUtils.h"
#include "core/Messenger.h"
#include "persistence/DataHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/nrbf/Decoder.h"
#include "scenes/ContextObject.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

inline Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

inline void WriteText(const fs::path& path, const std::string& text) {
    WriteBytes(path, Bytes(text.begin(), text.end()));
}

// What the file on disk holds; fails the test when it does not read.
inline nrbf::SaveData DecodeFile(const fs::path& path) {
    nrbf::DecodeResult r = nrbf::Decode(ReadBytes(path));
    EXPECT_TRUE(r.ok()) << path << ": " << (r.ok() ? "" : r.error->ToString());
    return r.data;
}

// Counts the SavePlayer broadcasts, which every save makes exactly once.
struct SavePlayerCounter {
    int count = 0;
    void OnSavePlayer() { ++count; }
};

class StoreRun : public ::testing::Test {
protected:
    static constexpr double kStartUtc = 1700000000.0;  // 2023-11-14T22:13:20Z, a multiple of 128 s

    void SetUp() override {
        ResetProcess();
        dir_ = fs::temp_directory_path() /
               ("dragonegg_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        engine_.reset();
        ResetProcess();
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    static void ResetProcess() { engine::ResetAllStatics(); }

    // Starts the game over the test's directory as a new process would: the context loads the file.
    engine::Engine& Launch(double utc = kStartUtc) {
        engine_.reset();
        ResetProcess();
        engine_ = std::make_unique<engine::Engine>();
        engine_->application().persistentDataPath = dir_.string();
        engine_->SetClock(std::make_unique<engine::SimulatedClock>(utc));
        engine_->RegisterScene("TheEgg", [](engine::Engine& e) { scenes::BuildContextObject(e); });
        engine_->RegisterScene("CoinsCollector", [](engine::Engine&) {});
        engine_->LoadSceneNow("TheEgg");
        Messenger::AddListener(MessengerKeys::SavePlayer, &saves_, &SavePlayerCounter::OnSavePlayer);
        saves_.count = 0;
        return *engine_;
    }

    DataHelper& store() { return *Context::dataHelper(); }
    engine::Engine& engine() { return *engine_; }
    fs::path SavePath() const { return dir_ / "MySaveDataJSON.dat"; }
    fs::path BackupPath() const { return dir_ / "MySaveDataJSON.dat.bak"; }
    // Files in the directory whose name starts with `prefix`.
    std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> out;
        for (auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path());
        return out;
    }
    bool Logged(const std::string& fragment) const { return engine_->log().Contains(fragment); }
    size_t LoggedCount(const std::string& fragment) const { return engine_->log().Count(fragment); }

    fs::path dir_;
    std::unique_ptr<engine::Engine> engine_;
    SavePlayerCounter saves_;
};
