#pragma once
#include <string>

#include "app/DirLock.h"

namespace app {

// The user's data directory for the game: $XDG_DATA_HOME/dragonegg/, or ~/.local/share/dragonegg/, the
// place SDL's preference path gives on Linux.
std::string DefaultDataDir();

// The directory a run uses: the one given on the command line, or the default; without trailing slashes.
std::string ChosenDataDir(const std::string& given);

// Creates the directory (and its parents) when missing; false with a reason when it cannot.
bool EnsureDirectory(const std::string& dir, std::string* error);

// The lock that keeps a second copy of the game off `dir` while this one runs, held until it is dropped.
// InUse (another copy is running) is the one error that must stop the game: any other failure to lock
// (a read-only directory, a filesystem without locks) leaves the game free to run.
fileio::Result<app::DirLock> LockDataDirectory(const std::string& dir);

// English (10) or Russian (30) from the system's preferred languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG);
// another language keeps its own engine number; English when nothing is set.
int SystemLanguageFromEnvironment();

}  // namespace app
