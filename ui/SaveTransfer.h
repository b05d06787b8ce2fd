#pragma once
// The save moved between devices as a text code through the clipboard. Copying saves first, so that the
// code is the progress of this moment. Pasting checks the code through (its version, base64, checksum and
// that it reads as a save) before anything is touched; only then is it put in place of the save file, the
// file it replaces kept as the backup, and the game starts again from it as it does when launched.
namespace engine {
class Engine;
}
class DataHelper;

namespace save_transfer {

enum class Outcome { Copied, CopyFailed, NoClipboard, EmptyClipboard, BadCode, NotReplaced, Imported };

// The translation key of the line that tells the player how it went.
const char* MessageKey(Outcome outcome);

Outcome CopySaveCode(engine::Engine& engine, DataHelper& store);
Outcome PasteSaveCode(engine::Engine& engine, DataHelper& store);

// The objects that hold the progress across scene loads (the service context with the store, the two
// collectors) go at the end of the frame, and the main scene is loaded again: it builds them anew, and they
// read the save file as at a launch. Nothing saves on the way, since the store that could is gone.
void ReloadFromSave(engine::Engine& engine);

}  // namespace save_transfer
