/*
 * Settles which directory a run keeps its files in, and works out the system language separately
 * from the environment. The directory functions build on each other: a name is chosen, the
 * directory is created, and only then can it be locked, because the lock file is opened inside it.
 * Choosing the name does not touch the disk.
 */
#include "app/DataDir.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/engine/Application.h"

namespace app {

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        // Without a usable HOME the path is relative, ./.local/share, and so depends on the
        // working directory.
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/dragonegg/";
}

std::string ChosenDataDir(const std::string& given) {
    // The loop below stops at one character so that the root survives: /saves// becomes /saves,
    // but / stays /.
    std::string dir = given.empty() ? DefaultDataDir() : given;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

bool EnsureDirectory(const std::string& dir, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A directory that already exists sets no error, so later runs pass too.
    if (ec || !std::filesystem::is_directory(dir)) {
        if (error) *error = "cannot create the data directory " + dir + ": " + (ec ? ec.message() : "not a directory");
        return false;
    }
    return true;
}

fileio::Result<app::DirLock> LockDataDirectory(const std::string& dir) {
    fileio::Result<app::DirLock> lock = app::TryLock(dir);
    if (lock || lock.kind() != fileio::ErrorKind::InUse) return lock;
    // The kind stays InUse, so callers can still tell this case apart.
    return fileio::Error{fileio::ErrorKind::InUse, "another copy of the game is running: " + lock.message()};
}

int SystemLanguageFromEnvironment() {
    using engine::SystemLanguage;
    static const std::map<std::string, SystemLanguage> codes = {
        {"en", SystemLanguage::English},  {"ru", SystemLanguage::Russian}, {"de", SystemLanguage::German},
        {"fr", SystemLanguage::French},   {"es", SystemLanguage::Spanish}, {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese}, {"zh", SystemLanguage::Chinese}, {"pt", SystemLanguage::Portuguese},
        {"uk", SystemLanguage::Ukrainian}};
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string first(v);
        first = first.substr(0, first.find(':'));  // LANGUAGE lists several, best first
        // The C locale names no language, so the next variable is asked.
        if (first == "C" || first == "POSIX" || first.rfind("C.", 0) == 0) continue;
        // de_AT:en is cut to de_AT, then to de, which gives German.
        std::string code = first.substr(0, 2);
        auto it = codes.find(code);
        // The first variable naming a language decides, even when the table lacks it: pl_PL gives
        // Unknown, not English.
        return int(it == codes.end() ? SystemLanguage::Unknown : it->second);
    }
    return int(SystemLanguage::English);
}

}  // namespace app
