/*
 * Tests candidate folders for a regular file eggs.json and reports the first that has it. The
 * executable's path is passed in, so ExecutablePath runs before FindAssets; its empty failure
 * result leaves out the two candidates built from it. The list of places looked in doubles as the
 * text of the final error.
 */
#include "app/Assets.h"

#include <filesystem>
#include <system_error>

#include "app/Echo.h"

namespace app {
namespace {

namespace fs = std::filesystem;

bool HoldsAssets(const std::string& dir) {
    std::error_code ec;
    // With an error_code, a missing or unreadable path counts as false instead of throwing, so the
    // search moves on.
    return fs::is_regular_file(fs::path(dir) / "eggs.json", ec);
}

std::string JoinLooked(const std::vector<std::string>& looked) {
    std::string out;
    for (const std::string& place : looked) out += (out.empty() ? "" : ", ") + Echo(place, 200);
    return out;
}

}  // namespace

AssetsSearch FindAssets(const std::string& executablePath, const char* environment, const std::string& builtIn) {
    AssetsSearch s;
    if (environment && *environment) {
        s.looked.push_back(environment);
        if (HoldsAssets(environment))
            s.dir = environment;
        else
            s.error = "the game's assets (eggs.json) are not in DRAGONEGG_ASSETS=" + Echo(environment, 200);
        return s;
    }
    if (!executablePath.empty()) {
        const fs::path exeDir = fs::path(executablePath).parent_path();
        // The dots are folded without touching the disk: /usr/bin/dragonegg gives /usr/bin/assets,
        // then /usr/share/dragonegg/assets.
        s.looked.push_back((exeDir / "assets").lexically_normal().string());
        s.looked.push_back((exeDir / ".." / "share" / "dragonegg" / "assets").lexically_normal().string());
    }
    if (!builtIn.empty()) s.looked.push_back(builtIn);
    for (const std::string& place : s.looked) {
        if (HoldsAssets(place)) {
            s.dir = place;
            return s;
        }
    }
    s.error = "the game's assets (eggs.json) were not found; looked in " + JoinLooked(s.looked) +
              " (set DRAGONEGG_ASSETS to the assets folder)";
    return s;
}

std::string ExecutablePath() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

}  // namespace app
