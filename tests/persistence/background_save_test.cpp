// Saves in the window, where the frame encodes the store and the writer thread makes the durable write:
// when the file and the log lines appear, what pause and quit wait for, and many saves in a row.
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "StoreRun.h"
#include "persistence/SaveFile.h"
#include "persistence/SaveWriter.h"
#include "persistence/SideFile.h"

namespace {

class BackgroundSaveTest : public StoreRun {
protected:
    // The game as the window runs it; its first frame arms the store's timer.
    void PlayInWindow() {
        Launch();
        engine().application().headless = false;
        engine().Step(0.0f);
    }
    void SaveCoins(int coins) {
        store().SetInt("COINS_COUNT", coins);
        store().Save();
    }
    int CoinsIn(const fs::path& file) {
        nrbf::SaveData data = DecodeFile(file);
        const int32_t* coins = data.IntValues.Find("COINS_COUNT");
        return coins ? *coins : -1;
    }
    // Whole lines: the test's own name may hold the word.
    size_t Saved() const {
        size_t n = 0;
        for (auto& line : engine().log().lines()) n += line.text == "Saved";
        return n;
    }
    size_t Errors() const {
        size_t n = 0;
        for (auto& line : engine().log().lines()) n += line.level != engine::LogLevel::Info;
        return n;
    }
    bool NoTemporaries() const { return FilesStartingWith("MySaveDataJSON.dat.tmp").empty(); }
};

// The writer never writes to the log itself: its lines wait for the main thread's next frame.
TEST_F(BackgroundSaveTest, AWritesLinesReachTheLogAtTheNextFrame) {
    PlayInWindow();
    SaveCoins(10);
    EXPECT_EQ(Saved(), 0u);
    SaveWriter::Shared().Wait();
    EXPECT_EQ(CoinsIn(SavePath()), 10);
    EXPECT_EQ(Saved(), 0u);
    engine().Step(kFrame);
    EXPECT_EQ(Saved(), 1u);
    engine().Step(kFrame);
    EXPECT_EQ(Saved(), 1u);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(BackgroundSaveTest, PauseAndQuitReturnOnlyWhenTheFileHoldsTheLastState) {
    struct Case {
        const char* name;
        std::function<void(engine::Engine&)> trigger;
    };
    const Case cases[] = {
        {"pause", [](engine::Engine& e) { e.SendApplicationPause(true); }},
        {"quit", [](engine::Engine& e) { e.SendApplicationQuit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearData();
        PlayInWindow();
        for (int coins = 1; coins <= 20; ++coins) SaveCoins(coins);  // quicker than the disk
        store().SetInt("COINS_COUNT", 99);
        c.trigger(engine());
        EXPECT_EQ(CoinsIn(SavePath()), 99);
        EXPECT_EQ(saves_->Count(), 21);
        EXPECT_GE(Saved(), 1u);
        EXPECT_LE(Saved(), 21u);
        EXPECT_EQ(engine().log().lines().back().text, "Saved");
        EXPECT_EQ(Errors(), 0u);
        EXPECT_TRUE(NoTemporaries());
    }
}

// What went wrong, or what went oddly, is told in the log on the main thread, after the write, in order.
TEST_F(BackgroundSaveTest, AWritesFailureAndWarningReachTheMainThreadsLog) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> lines;  // the beginnings of the lines the save logs
    };
    const Case cases[] = {
        {"too large",
         [this] { store().SetString("TOO_MUCH", std::string(SaveFile::kMaxBytes, 'x')); },
         {"The game could not be saved (the save would hold "}},
        {"a link to nothing",
         [this] {
             fs::remove(SavePath());
             fs::create_symlink(dir_ / "elsewhere.dat", SavePath());
         },
         {"The game was saved, but " + SavePath().string() + " is a symbolic link to ", "Saved"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearData();
        PlayInWindow();
        SaveCoins(1);
        store().WaitForWrites();
        const Bytes before = ReadBytes(SavePath());
        std::vector<std::thread::id> threads;
        std::vector<std::string> lines;
        engine().log().sink = [&](const engine::LogLine& line) {
            threads.push_back(std::this_thread::get_id());
            if (line.text == "Saved" || line.text.rfind("The game ", 0) == 0) lines.push_back(line.text);
        };
        c.arrange();
        SaveCoins(2);
        SaveWriter::Shared().Wait();
        EXPECT_TRUE(lines.empty());
        engine().Step(kFrame);
        ASSERT_EQ(lines.size(), c.lines.size()) << testing::PrintToString(lines);
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << lines[i];
        for (std::thread::id t : threads) EXPECT_EQ(t, std::this_thread::get_id());
        if (c.lines.size() == 1) {
            EXPECT_EQ(ReadBytes(SavePath()), before);
        }
        engine().log().sink = nullptr;
        EXPECT_TRUE(NoTemporaries());
    }
}

// A process that ends without quitting (the engine torn down) still finishes its writes, and their lines
// reach its own log before it goes.
TEST_F(BackgroundSaveTest, AStoreThatIsDestroyedWaitsForItsWrites) {
    PlayInWindow();
    std::vector<std::string> lines;
    engine().log().sink = [&](const engine::LogLine& line) {
        if (line.text == "Saved" || line.text.rfind("The game ", 0) == 0) lines.push_back(line.text);
    };
    SaveCoins(7);
    Launch();
    EXPECT_EQ(store().GetInt("COINS_COUNT"), 7);
    EXPECT_EQ(lines, std::vector<std::string>{"Saved"});
}

// A few thousand saves as fast as the frame can make them, with frames in between: the writer keeps up by
// writing only the newest, the last state lands, and every save's line is accounted for.
TEST_F(BackgroundSaveTest, ThousandsOfQuickSavesEndWithTheLastStateOnTheDisk) {
    PlayInWindow();
    constexpr int kSaves = 3000;
    for (int coins = 1; coins <= kSaves; ++coins) {
        SaveCoins(coins);
        if (coins % 10 == 0) engine().Step(0.0f);
    }
    engine().SendApplicationQuit();
    EXPECT_EQ(CoinsIn(SavePath()), kSaves);
    EXPECT_GE(Saved(), 1u);
    EXPECT_LE(Saved(), size_t(kSaves) + 1);
    EXPECT_EQ(saves_->Count(), kSaves + 1);
    EXPECT_EQ(Errors(), 0u);
    EXPECT_TRUE(NoTemporaries());
}

// The small files beside the save are written in the pre-save step, so they go to the writer as well; a
// failed one is told at the next frame, and the pause leaves the latest on the disk.
TEST_F(BackgroundSaveTest, SideFilesGoToTheWriterAndTheirFailuresReachTheLog) {
    PlayInWindow();
    const std::string missing = (dir_ / "no such folder" / "stats.json").string();
    EXPECT_TRUE(sidefile::Write(missing, nlohmann::json{{"taps", 1}}));
    EXPECT_TRUE(sidefile::Write(sidefile::PathOf("stats.json"), nlohmann::json{{"taps", 2}}));
    SaveWriter::Shared().Wait();
    EXPECT_FALSE(Logged("Could not write"));
    engine().Step(kFrame);
    EXPECT_TRUE(Logged("Could not write " + missing + ": "));
    EXPECT_EQ(Errors(), 1u);

    for (int taps = 3; taps <= 30; ++taps) sidefile::Write(sidefile::PathOf("stats.json"), {{"taps", taps}});
    engine().SendApplicationPause(true);
    EXPECT_EQ(sidefile::Read(sidefile::PathOf("stats.json")), (nlohmann::json{{"taps", 30}}));
    EXPECT_FALSE(fs::exists(dir_ / "stats.json.bak"));
    EXPECT_TRUE(FilesStartingWith("stats.json.tmp").empty());
}

TEST_F(BackgroundSaveTest, AHeadlessRunStillWritesInTheFrameThatSaves) {
    Launch();
    engine().Step(0.0f);
    SaveCoins(3);
    EXPECT_EQ(Saved(), 1u);
    EXPECT_EQ(CoinsIn(SavePath()), 3);
}

}  // namespace
