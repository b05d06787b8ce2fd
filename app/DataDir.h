#pragma once
#include <string>

namespace app {

// The user's data directory for the game: $XDG_DATA_HOME/dragonegg/, or ~/.local/share/dragonegg/, the
// place SDL's preference path gives on Linux.
std::string DefaultDataDir();

// Creates the directory (and its parents) when missing; false with a reason when it cannot.
bool EnsureDirectory(const std::string& dir, std::string* error);

// English (10) or Russian (30) from the system's preferred languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG);
// another language keeps its own engine number; English when nothing is set.
int SystemLanguageFromEnvironment();

}  // namespace app
