/*
 * Checks which files a save and a start-up leave behind, and which of them the game then plays
 * from. A save turns the previous file into the backup; a start-up that cannot read the save moves
 * it aside under a time-stamped name and tries the backup. Most tests save known coin counts,
 * tamper with the files, launch again and look at both the store and the disk. CoinsIn() decodes a
 * file directly, so a wrong file cannot hide behind values still in memory.
 */
#include <gtest/gtest.h>

#include "StoreRun.h"
#include "persistence/SaveFile.h"

namespace {

class SaveFileTest : public StoreRun {
protected:
    // A run that stores `coins` and saves.
    void SaveCoins(int coins) {
        store().SetInt("COINS_COUNT", coins);
        store().Save();
    }
    // -1 when the file holds no coins.
    int CoinsIn(const fs::path& file) {
        nrbf::SaveData data = DecodeFile(file);
        const int32_t* coins = data.IntValues.Find("COINS_COUNT");
        return coins ? *coins : -1;
    }
    // The .corrupt- files kept beside the save, named for the clock at start-up.
    std::vector<fs::path> KeptAside() const { return FilesStartingWith("MySaveDataJSON.dat.corrupt-"); }
    std::string Stamp() const { return "20231114T221320Z"; }  // kStartUtc
};

TEST_F(SaveFileTest, EachSaveKeepsThePreviousOneAsTheBackup) {
    Launch();
    SaveCoins(10);
    // The first save has no earlier file to keep, so a backup appears with the second one.
    EXPECT_FALSE(fs::exists(BackupPath()));
    SaveCoins(20);
    SaveCoins(30);
    EXPECT_EQ(CoinsIn(SavePath()), 30);
    EXPECT_EQ(CoinsIn(BackupPath()), 20);
    EXPECT_TRUE(FilesStartingWith("MySaveDataJSON.dat.tmp").empty());
}

// A save too large to be a save file is refused before anything is touched, for root too.
TEST_F(SaveFileTest, AFailedWriteLeavesTheSaveAsItWasAndTheNextSaveTriesAgain) {
    Launch();
    SaveCoins(10);
    SaveCoins(20);
    const Bytes before = ReadBytes(SavePath()), backupBefore = ReadBytes(BackupPath());
    // The string alone fills the whole limit, so the encoded save is over it whatever else it
    // holds.
    store().SetString("TOO_MUCH", std::string(SaveFile::kMaxBytes, 'x'));

    SaveCoins(30);
    EXPECT_EQ(ReadBytes(SavePath()), before);
    EXPECT_EQ(ReadBytes(BackupPath()), backupBefore);
    EXPECT_EQ(LoggedCount("Saved"), 2u);
    ASSERT_EQ(engine().log().lines().back().level, engine::LogLevel::Error);
    EXPECT_NE(engine().log().lines().back().text.find("The game could not be saved (the save would hold "),
              std::string::npos);
    EXPECT_TRUE(Logged("bytes, more than the 16 MiB a save file can have); the previous save file is unchanged"));
    EXPECT_TRUE(FilesStartingWith("MySaveDataJSON.dat.tmp").empty());

    // Emptying the string brings the size back under the limit. The 30 coins are still in the
    // store from the failed attempt, so this save writes them, and the backup becomes 20, the last
    // save that reached the disk.
    store().SetString("TOO_MUCH", "");
    store().Save();
    EXPECT_EQ(CoinsIn(SavePath()), 30);
    EXPECT_EQ(CoinsIn(BackupPath()), 20);
}

TEST_F(SaveFileTest, AnUnreadableSaveFallsBackToTheBackupAndIsKeptAside) {
    Launch();
    SaveCoins(10);
    SaveCoins(20);
    WriteText(SavePath(), "garbage");

    Launch();
    // The second save had made the 10-coin file the backup, so falling back loses one generation,
    // not everything.
    EXPECT_EQ(store().GetInt("COINS_COUNT"), 10);
    EXPECT_FALSE(store().IsFirstLaunch());
    EXPECT_TRUE(Logged("The save file could not be read (not a save file: at byte 0"));
    EXPECT_TRUE(Logged("using the backup"));
    ASSERT_EQ(KeptAside().size(), 1u);
    EXPECT_EQ(KeptAside()[0].filename(), "MySaveDataJSON.dat.corrupt-" + Stamp());
    EXPECT_EQ(ReadBytes(KeptAside()[0]), Bytes({'g', 'a', 'r', 'b', 'a', 'g', 'e'}));

    // The good backup is not replaced by the garbage at the next save.
    SaveCoins(11);
    // The garbage was moved aside at start-up, so this save finds no previous file to turn into a
    // backup and the 10 coins stay there.
    EXPECT_EQ(CoinsIn(SavePath()), 11);
    EXPECT_EQ(CoinsIn(BackupPath()), 10);
}

TEST_F(SaveFileTest, WithNothingReadableTheGameStartsFromTheDefaultsAndNeverOverwritesTheFile) {
    const Bytes garbage = {0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff};
    WriteBytes(SavePath(), garbage);

    Launch();
    // A file that cannot be read still means the game was played before, so this is no first
    // launch even though the dictionaries are empty.
    EXPECT_FALSE(store().IsFirstLaunch());
    EXPECT_EQ(store().GetSaveData(), nrbf::SaveData{});
    EXPECT_TRUE(Logged("and there is no backup; starting from the defaults."));
    EXPECT_TRUE(Logged("The unreadable file was kept as " + (dir_ / "MySaveDataJSON.dat.corrupt-").string()));

    // Saves twice because the second save also replaces the backup; the original bytes must
    // survive both steps.
    SaveCoins(5);
    SaveCoins(6);
    ASSERT_EQ(KeptAside().size(), 1u);
    EXPECT_EQ(ReadBytes(KeptAside()[0]), garbage);
    EXPECT_EQ(CoinsIn(SavePath()), 6);
}

TEST_F(SaveFileTest, UnreadableSaveAndBackupAreBothKeptAside) {
    WriteText(SavePath(), "bad main");
    WriteText(BackupPath(), "bad backup");
    Launch();
    EXPECT_TRUE(Logged("and neither could its backup ("));
    // The two prefixes do not overlap: the backup's name has ".bak" before ".corrupt-", so
    // KeptAside() does not count it.
    EXPECT_EQ(KeptAside().size(), 1u);
    EXPECT_EQ(FilesStartingWith("MySaveDataJSON.dat.bak.corrupt-").size(), 1u);

    // The same second twice: the second file aside gets a name of its own.
    WriteText(SavePath(), "bad again");
    Launch();
    EXPECT_EQ(KeptAside().size(), 2u);
    // The clock starts at the same second in both launches, so the plain stamped name is taken and
    // the later file gets "-2" instead of replacing the first.
    EXPECT_TRUE(fs::exists(dir_ / ("MySaveDataJSON.dat.corrupt-" + Stamp() + "-2")));
}

TEST_F(SaveFileTest, AMissingSaveBesideABackupUsesTheBackup) {
    Launch();
    SaveCoins(10);
    SaveCoins(20);
    fs::remove(SavePath());
    Launch();
    EXPECT_TRUE(Logged("The save file is missing; using the backup."));
    EXPECT_EQ(store().GetInt("COINS_COUNT"), 10);
}

TEST_F(SaveFileTest, AFileTooLargeForASaveIsRefusedUnread) {
    WriteText(SavePath(), "x");
    // Grows the file to one byte over the limit. The log must then name the size as the reason,
    // not the contents, which are no save either.
    fs::resize_file(SavePath(), SaveFile::kMaxBytes + 1);
    Launch();
    EXPECT_TRUE(Logged("more than the 16 MiB a save file can have"));
    EXPECT_EQ(KeptAside().size(), 1u);
}

TEST_F(SaveFileTest, ASaveFileThatIsADirectoryIsNotReadAsOne) {
    fs::create_directory(SavePath());
    Launch();
    EXPECT_TRUE(Logged("is not a regular file"));
    SaveCoins(1);
    // Decoding works on a file, so the directory must have made way for a real save at the same
    // path.
    EXPECT_EQ(CoinsIn(SavePath()), 1);
}

}  // namespace
