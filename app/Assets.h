#pragma once
// Where the game's data assets (eggs.json, translations.json, ...) are found when it starts, so that the
// program runs wherever it is put: beside its own file, installed, or in the build tree.
#include <string>
#include <vector>

namespace app {

struct AssetsSearch {
    std::string dir;                  // the folder chosen; empty when none was found
    std::vector<std::string> looked;  // every place looked, in order
    std::string error;                // one line naming them all, when none was found
};

// $DRAGONEGG_ASSETS when set (and then only there); otherwise the first that holds eggs.json of
// <exe dir>/assets, <exe dir>/../share/dragonegg/assets and `builtIn` (the source tree the program was built
// from).
AssetsSearch FindAssets(const std::string& executablePath, const char* environment, const std::string& builtIn);

// This program's own file (/proc/self/exe); empty when the system does not say.
std::string ExecutablePath();

}  // namespace app
