// The save file in the odd states a player's disk can be in: a file this user may not open, a backup that
// does not read, a link to the real file elsewhere, a link to nothing, a link planted where the old
// temporary file used to go.
#include <gtest/gtest.h>

#include "StoreRun.h"
#include "persistence/SaveFile.h"
#include "tests/support/ChildProcess.h"

namespace {

class SaveFileSafetyTest : public StoreRun {
protected:
    void SaveCoins(int coins) {
        store().SetInt("COINS_COUNT", coins);
        store().Save();
    }
    int CoinsIn(const fs::path& file) {
        nrbf::SaveData data = DecodeFile(file);
        const int32_t* coins = data.IntValues.Find("COINS_COUNT");
        return coins ? *coins : -1;
    }
    // A save of 20 coins with a backup of 10.
    void TwoSaves() {
        Launch();
        SaveCoins(10);
        SaveCoins(20);
    }
    // The saves that went through; the test's own name may hold the word, so whole lines are counted.
    size_t Saves() const {
        size_t n = 0;
        for (auto& line : engine().log().lines()) n += line.text == "Saved";
        return n;
    }
    bool NothingBeside() const {
        return FilesStartingWith("MySaveDataJSON.dat.corrupt-").empty() &&
               FilesStartingWith("MySaveDataJSON.dat.tmp").empty() &&
               FilesStartingWith("MySaveDataJSON.dat.bak.corrupt-").empty();
    }
};

// Moving it aside as damaged, or saving over it, would lose a save nobody has looked at.
TEST_F(SaveFileSafetyTest, ASaveThatCannotBeOpenedIsNeitherMovedAsideNorSavedOver) {
    TwoSaves();
    const Bytes save = ReadBytes(SavePath()), backup = ReadBytes(BackupPath());
    MakeUnopenable(SavePath());
    int code = RunInChild([&] {
        if (!GiveUpRootRights()) return 2;
        Launch();
        if (!Logged("The save file could not be read (cannot open " + SavePath().string() + ": permission denied)"))
            return 3;
        if (!Logged("The save file is left as it is, and nothing is saved in this run")) return 4;
        if (store().GetInt("COINS_COUNT") != 10) return 5;  // the backup is what there is to play
        SaveCoins(30);
        engine().SendApplicationQuit();
        return Logged("the game does not save over a file it could not read") && Saves() == 0 ? 0 : 6;
    });
    EXPECT_EQ(code, 0) << "2: could not give up root, 3-4: not logged, 5: backup not used, 6: saved";
    EXPECT_EQ(ReadBytes(SavePath()), save);
    EXPECT_EQ(ReadBytes(BackupPath()), backup);
    EXPECT_TRUE(NothingBeside());
}

TEST_F(SaveFileSafetyTest, ABackupThatCannotBeOpenedIsLeftAsItIsWhileTheGameSaves) {
    TwoSaves();
    const Bytes backup = ReadBytes(BackupPath());
    MakeUnopenable(BackupPath());
    fs::permissions(SavePath(), fs::perms::all);  // the child, maybe "nobody", reads and replaces the save
    int code = RunInChild([&] {
        if (!GiveUpRootRights()) return 2;
        Launch();
        if (store().GetInt("COINS_COUNT") != 20) return 3;
        if (!Logged("The backup could not be read (cannot open " + BackupPath().string() + ": permission denied)."))
            return 4;
        if (!Logged("The backup is left as it is")) return 5;
        SaveCoins(30);
        SaveCoins(40);
        return Saves() == 2 && !Logged("The game was saved, but") ? 0 : 6;
    });
    EXPECT_EQ(code, 0) << "2: could not give up root, 3: save not loaded, 4-5: not logged, 6: saves went wrong";
    EXPECT_EQ(CoinsIn(SavePath()), 40);
    EXPECT_EQ(ReadBytes(BackupPath()), backup);
    EXPECT_TRUE(NothingBeside());
}

TEST_F(SaveFileSafetyTest, ADamagedBackupBesideAGoodSaveIsReplacedByACopyOfIt) {
    TwoSaves();
    WriteText(BackupPath(), "garbage");
    Launch();
    EXPECT_EQ(store().GetInt("COINS_COUNT"), 20);
    EXPECT_TRUE(Logged("The backup could not be read (not a save file: at byte 0"));
    EXPECT_TRUE(Logged("; it was replaced with a copy of the save file."));
    EXPECT_EQ(CoinsIn(BackupPath()), 20);
    EXPECT_TRUE(NothingBeside());
    SaveCoins(30);
    EXPECT_EQ(CoinsIn(BackupPath()), 20);
}

// The player keeps the real file elsewhere and links to it: the link stays, the backup keeps the
// generation before.
TEST_F(SaveFileSafetyTest, ALinkedSaveIsReadAndWrittenThroughTheLink) {
    TwoSaves();
    fs::create_directory(dir_ / "synced");
    fs::rename(SavePath(), dir_ / "synced" / "save.dat");
    fs::create_symlink("synced/save.dat", SavePath());
    Launch();
    EXPECT_EQ(store().GetInt("COINS_COUNT"), 20);
    SaveCoins(30);
    SaveCoins(40);
    EXPECT_TRUE(fs::is_symlink(SavePath()));
    EXPECT_EQ(CoinsIn(dir_ / "synced" / "save.dat"), 40);
    EXPECT_EQ(CoinsIn(BackupPath()), 30);
    EXPECT_FALSE(Logged("The game was saved, but"));
    EXPECT_TRUE(NothingBeside());
    EXPECT_EQ(fs::directory_iterator(dir_ / "synced")->path().filename(), "save.dat");
}

TEST_F(SaveFileSafetyTest, ALinkToNothingIsReportedAndTheSaveGoesWhereItPoints) {
    fs::create_directory(dir_ / "synced");
    fs::create_symlink(dir_ / "synced" / "save.dat", SavePath());
    Launch();
    EXPECT_TRUE(store().IsFirstLaunch());
    SaveCoins(5);
    EXPECT_TRUE(Logged("The game was saved, but " + SavePath().string() + " is a symbolic link to " +
                       (dir_ / "synced" / "save.dat").string() + ", which did not exist; the file was created there"));
    EXPECT_TRUE(fs::is_symlink(SavePath()));
    EXPECT_EQ(CoinsIn(dir_ / "synced" / "save.dat"), 5);

    fs::remove(SavePath());
    fs::create_symlink("nowhere/save.dat", SavePath());
    Launch();
    SaveCoins(6);
    EXPECT_TRUE(Logged("The game could not be saved (" + SavePath().string() + " is a symbolic link to " +
                       (dir_ / "nowhere" / "save.dat").string() + ", whose directory does not exist"));
    EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
}

TEST_F(SaveFileSafetyTest, ALinkPlantedAtTheOldTemporaryNameIsNeverWrittenThrough) {
    WriteText(dir_ / "victim", "precious");
    fs::create_symlink(dir_ / "victim", dir_ / "MySaveDataJSON.dat.tmp");
    fs::create_symlink(dir_ / "victim", dir_ / "MySaveDataJSON.dat.bak.new");  // the old backup's fixed name
    Launch();
    SaveCoins(1);
    SaveCoins(2);
    EXPECT_EQ(ReadBytes(dir_ / "victim"), Bytes({'p', 'r', 'e', 'c', 'i', 'o', 'u', 's'}));
    EXPECT_TRUE(fs::is_symlink(dir_ / "MySaveDataJSON.dat.tmp"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "MySaveDataJSON.dat.bak.new"));
    EXPECT_EQ(CoinsIn(SavePath()), 2);
    EXPECT_EQ(CoinsIn(BackupPath()), 1);
}

}  // namespace
