#pragma once
// Input scripts: one command a line, '#' starts a comment.
#include <cstddef>
#include <string>
#include <vector>

namespace app {

struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Tap,
        TapObject,
        Key,
        Pause,
        Resume,
        Clock,
        Shot,
        DumpScene,
        Quit,
        AdClose,
        AdFinish,
        Dev,
        ClipboardSet,
        ClipboardSave
    };
    Kind kind;
    double number = 0;  // seconds, frames or the clock shift
    double x = 0, y = 0;
    std::string text;  // object name, key name, file, developer operation or clipboard text
    int line = 0;
    std::string source;  // the line as written
};

struct Script {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ... : <the line>" when the script is malformed or cannot be read
};

// Scripts are small text files; anything bigger is a mistake (a log, an image, a device) and is refused
// before it is read.
inline constexpr size_t kMaxScriptBytes = 1 << 20;

// The ranges a script's numbers must keep to: wide enough for any run worth scripting, narrow enough that
// game time, frame counts, the clock and the pointer stay exact.
inline constexpr double kMaxWaitSeconds = 1e7;  // about 116 days of game time
inline constexpr double kMaxFrames = 1e9;
inline constexpr double kMaxClockShiftSeconds = 3.2e11;  // the whole span of the years 1 to 9999
inline constexpr double kMaxTapCoordinate = 1e6;

// `dev ...` lines (the developer operations) are refused unless allowed: a run without --dev has none.
Script ParseScript(const std::string& text, bool allowDev = false);
// Reads a regular file of at most kMaxScriptBytes, without waiting on it (a FIFO or a device is refused,
// not read).
Script LoadScript(const std::string& path, bool allowDev = false);

}  // namespace app
