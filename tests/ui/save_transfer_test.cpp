// The save moved as a code through the clipboard: a paste puts the copied save in place of the file, keeps
// the file it replaced as the backup, and the game starts again from it; the store it replaced saves no more.
#include <optional>
#include <string>
#include <vector>

#include "persistence/CONS.h"
#include "persistence/SaveFile.h"
#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/SaveCode.h"
#include "tests/ui/UiScene.h"
#include "ui/SaveTransfer.h"

namespace {

using save_transfer::Outcome;

class SaveTransferTest : public ui_test::UiScene {
protected:
    void Start() {
        Launch();
        Frame();
        engine::Application& app = engine().application();
        // The hooks are set on the application that Launch made and replace the system clipboard
        // with a string of the test. Returning true tells the copy that it succeeded.
        app.setClipboardText = [this](const std::string& text) {
            clipboard = text;
            return true;
        };
        app.clipboardText = [this]() -> std::optional<std::string> { return clipboard; };
    }
    std::vector<uint8_t> FileBytes(const std::string& path) { return SaveFile::Read(path).bytes; }
    // Gives no value when the file does not decode or holds no coins entry, so a comparison fails
    // instead of crashing. The number is copied out because the pointer leads into the local
    // decode result.
    std::optional<int> CoinsIn(const std::string& path) {
        nrbf::DecodeResult decoded = nrbf::Decode(FileBytes(path));
        const int32_t* coins = decoded.ok() ? decoded.data.IntValues.Find(CONS::COINS_COUNT) : nullptr;
        return coins ? std::optional<int>(*coins) : std::nullopt;
    }

    std::string clipboard;
};

TEST_F(SaveTransferTest, APasteReplacesTheFileKeepsTheReplacedAsBackupAndStartsAgainFromIt) {
    Start();
    // 40 goes into the code and 75 is only in play, so each later check can tell which save it is
    // looking at.
    GameManager::SetCoins(40);
    ASSERT_EQ(save_transfer::CopySaveCode(engine(), store()), Outcome::Copied);
    nrbf::SaveCodeResult code = nrbf::DecodeSaveCode(clipboard);
    ASSERT_TRUE(code.bytes) << code.error;
    GameManager::SetCoins(75);

    // Kept because store() gives another object once the game has started again. It is used only
    // before the next frame.
    DataHelper* replaced = &store();
    const std::string path = replaced->SavePath();
    ASSERT_EQ(save_transfer::PasteSaveCode(engine(), *replaced), Outcome::Imported);
    EXPECT_EQ(FileBytes(path), *code.bytes);
    EXPECT_EQ(CoinsIn(path + ".bak"), 75) << "the progress of the moment of the paste";
    // If the replaced store still wrote, its 75 coins would overwrite the pasted save before the
    // game had read it.
    replaced->Save();
    EXPECT_EQ(FileBytes(path), *code.bytes) << "the replaced store writes nothing more";

    Frame();
    ASSERT_NE(Context::dataHelper(), nullptr);
    EXPECT_FALSE(store().IsReplaced()) << "a new store, read from the file";
    // A second frame lets the restarted scene run before its coins are read.
    Frame();
    EXPECT_EQ(GameManager::Coins(), 40);
    store().Save();
    EXPECT_EQ(CoinsIn(path), 40);
}

TEST_F(SaveTransferTest, BytesThatDoNotReadAsASaveReplaceNothing) {
    Start();
    // Waits for the write to finish, so a late save cannot change the file between the two
    // readings.
    store().SaveAndWait();
    const std::string path = store().SavePath();
    const std::vector<uint8_t> before = FileBytes(path);
    EXPECT_NE(store().ReplaceSaveFile({1, 2, 3}), "");
    // A refusal must leave the store in use as well: one marked as replaced saves no more, and
    // later progress would be lost.
    EXPECT_FALSE(store().IsReplaced());
    EXPECT_EQ(FileBytes(path), before);
}

}  // namespace
