#pragma once
// Input scripts: one command a line, '#' starts a comment.
#include <string>
#include <vector>

namespace app {

struct ScriptCommand {
    enum class Kind { Wait, Frames, Tap, TapObject, Key, Pause, Resume, Clock, Shot, Quit, AdClose, AdFinish };
    Kind kind;
    double number = 0;  // seconds, frames or the clock shift
    double x = 0, y = 0;
    std::string text;  // object name, key name or file
    int line = 0;
    std::string source;  // the line as written
};

struct Script {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ... : <the line>" when the script is malformed
};

Script ParseScript(const std::string& text);
Script LoadScript(const std::string& path);

}  // namespace app
