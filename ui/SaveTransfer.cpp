/*
 * Moves a save between devices as text on the clipboard. Copying flushes the store to disk, reads
 * the file back and encodes its bytes; pasting decodes the text, replaces the file and restarts
 * the game from it. Both return an Outcome, which MessageKey turns into a translation key for the
 * player, while the technical reason goes to the log.
 */
#include "ui/SaveTransfer.h"

#include <optional>
#include <string>

#include "collectors/CoinsCollector.h"
#include "collectors/DiamondsCollector.h"
#include "context/Context.h"
#include "core/SceneName.h"
#include "persistence/DataHelper.h"
#include "persistence/SaveFile.h"
#include "platform/engine/Engine.h"
#include "platform/nrbf/SaveCode.h"

namespace save_transfer {

// The switch has no default, so a compiler can warn about an outcome without a key; a value
// outside the enum gives an empty key.
const char* MessageKey(Outcome outcome) {
    switch (outcome) {
        case Outcome::Copied:
            return "SETTINGS_SAVE_COPIED";
        case Outcome::CopyFailed:
            return "SETTINGS_SAVE_COPY_FAILED";
        case Outcome::NoClipboard:
            return "SETTINGS_SAVE_NO_CLIPBOARD";
        case Outcome::EmptyClipboard:
            return "SETTINGS_SAVE_EMPTY_CLIPBOARD";
        case Outcome::BadCode:
            return "SETTINGS_SAVE_BAD_CODE";
        case Outcome::NotReplaced:
            return "SETTINGS_SAVE_NOT_REPLACED";
        case Outcome::Imported:
            return "SETTINGS_SAVE_IMPORTED";
    }
    return "";
}

Outcome CopySaveCode(engine::Engine& engine, DataHelper& store) {
    const engine::Application& app = engine.application();
    // The clipboard functions are optional, and calling an unset one would throw.
    if (!app.setClipboardText) return Outcome::NoClipboard;
    // The code is made from the file, so the save must be finished first or the copy would miss
    // recent progress.
    store.SaveAndWait();
    SaveFile::ReadResult read = SaveFile::Read(store.SavePath());
    // A missing file comes with no error text, so the log line names the path instead.
    if (read.status != SaveFile::ReadStatus::Read) {
        engine.log().Error("The save code could not be made: " +
                           (read.error.empty() ? store.SavePath() + " is missing" : read.error));
        return Outcome::CopyFailed;
    }
    if (!app.setClipboardText(nrbf::EncodeSaveCode(read.bytes))) {
        engine.log().Error("The save code could not be put on the clipboard");
        return Outcome::CopyFailed;
    }
    engine.log().Info("The save code is on the clipboard");
    return Outcome::Copied;
}

// Every check comes before the file is replaced, so a refused code leaves the current save and the
// running game as they were.
Outcome PasteSaveCode(engine::Engine& engine, DataHelper& store) {
    const engine::Application& app = engine.application();
    if (!app.clipboardText) return Outcome::NoClipboard;
    std::optional<std::string> text = app.clipboardText();
    // Text of blanks alone, such as a space and a line break, counts as empty rather than as a bad
    // code.
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) return Outcome::EmptyClipboard;
    nrbf::SaveCodeResult code = nrbf::DecodeSaveCode(*text);
    if (!code.bytes) {
        engine.log().Info("The pasted save code was refused, and nothing was changed: " + code.error);
        return Outcome::BadCode;
    }
    // An empty string means success here.
    std::string error = store.ReplaceSaveFile(*code.bytes);
    if (!error.empty()) {
        engine.log().Error("The pasted save code was not put in place (" + error + "); nothing was changed");
        return Outcome::NotReplaced;
    }
    engine.log().Info("The pasted save code is the save now; the game starts again from it");
    ReloadFromSave(engine);
    return Outcome::Imported;
}

// The store and both collectors are destroyed explicitly, so the reloaded scene does not carry on
// with instances from before the import. Each may be absent.
void ReloadFromSave(engine::Engine& engine) {
    if (DataHelper* store = Context::dataHelper()) engine.Destroy(&store->gameObject());
    if (CoinsCollector::Instance) engine.Destroy(&CoinsCollector::Instance->gameObject());
    if (DiamondsCollector::Instance) engine.Destroy(&DiamondsCollector::Instance->gameObject());
    engine.LoadScene(SceneNameOf(SCENE_NAME::TheEgg));
}

}  // namespace save_transfer
