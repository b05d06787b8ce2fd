#pragma once
// A fresh data directory per test and a game "run": an engine whose main scene holds only the context's
// object, so that a test can start the game, play frames, quit and start again over the same directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/Context.h"
#include "context/SceneUtils.h"
#include "core/Messenger.h"
#include "persistence/DataHelper.h"
#include "platform/engine/Engine.h"
#include "platform/nrbf/Decoder.h"
#include "scenes/ContextObject.h"
#include "tests/support/BusRecorder.h"
#include "tests/support/GameHarness.h"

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

class StoreRun : public test_support::GameHarness {
protected:
    static constexpr double kStartUtc = 1700000000.0;  // 2023-11-14T22:13:20Z, a multiple of 128 s

    StoreRun() : GameHarness("persistence") {}

    // Starts the game over the test's directory as a new process would: the context loads the file.
    engine::Engine& Launch(double utc = kStartUtc) {
        engine::Engine& e = NewProcess(utc);
        e.RegisterScene("TheEgg", [](engine::Engine& e) { scenes::BuildContextObject(e); });
        e.RegisterScene("CoinsCollector", [](engine::Engine&) {});
        e.LoadSceneNow("TheEgg");
        // Every save broadcasts SavePlayer exactly once: the count of saves from here on.
        saves_.emplace(std::vector<MessengerKeys>{MessengerKeys::SavePlayer});
        return e;
    }

    DataHelper& store() { return *Context::dataHelper(); }
    fs::path SavePath() const { return dir_ / "MySaveDataJSON.dat"; }
    fs::path BackupPath() const { return dir_ / "MySaveDataJSON.dat.bak"; }
    // Files in the directory whose name starts with `prefix`.
    std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> out;
        for (auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path());
        return out;
    }
    bool Logged(const std::string& fragment) const { return engine().log().Contains(fragment); }
    size_t LoggedCount(const std::string& fragment) const { return engine().log().Count(fragment); }

    const fs::path dir_ = DataDir();
    std::optional<BusRecorder> saves_;
};
