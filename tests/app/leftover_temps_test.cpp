// What a kill in the middle of a save leaves (the save's temporary file) goes at the next start, which holds
// the data directory's lock; a start that is refused the directory leaves everything as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/DataDir.h"
#include "tests/app/AppTestSupport.h"

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string> kHeadless = {{"DRAGONEGG_ASSETS", ""}};
const char* kLeftover = "MySaveDataJSON.dat.tmp-0123456789abcdef";

apptest::ChildRun Start(const TempDir& dir) {
    apptest::WriteText(dir.File("quit.txt"), "frames 2\nquit\n");
    return apptest::RunChild(
        {DRAGONEGG_PROGRAM, "--headless", "--script", dir.File("quit.txt"), "--data-dir", dir.File("data")}, kHeadless);
}

TEST(LeftoverTempsTest, TheNextStartRemovesThemAndKeepsEverythingElse) {
    TempDir dir("leftover");
    fs::create_directories(dir.File("data"));
    apptest::WriteText(dir.File("data/") + kLeftover, "half a save");
    apptest::WriteText(dir.File("data/notes.tmp"), "the player's");
    EXPECT_EQ(Start(dir).exitCode(), 0);
    EXPECT_FALSE(fs::exists(dir.File("data/") + kLeftover));
    EXPECT_TRUE(fs::exists(dir.File("data/notes.tmp")));
    EXPECT_TRUE(apptest::ReadSave(dir.File("data")));
}

TEST(LeftoverTempsTest, AStartRefusedTheDirectoryLeavesThemToTheCopyThatHoldsIt) {
    TempDir dir("leftover-held");
    fs::create_directories(dir.File("data"));
    apptest::WriteText(dir.File("data/") + kLeftover, "a save being written");
    fileio::Result<app::DirLock> held = app::LockDataDirectory(dir.File("data"));
    ASSERT_TRUE(held) << held.message();
    EXPECT_EQ(Start(dir).exitCode(), 1);
    EXPECT_TRUE(fs::exists(dir.File("data/") + kLeftover));
}

}  // namespace
