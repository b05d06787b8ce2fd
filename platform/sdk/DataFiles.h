#pragma once
// Files the local providers keep in the application's data directory.
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// A file name made from outside text (a leaderboard id, a setting) that cannot leave its directory:
// only letters, digits, '-', '_' and inner dots survive, and a name that had to change gets a short hash
// of the original so that two different texts do not end up in one file.
std::string SafeFileName(std::string_view text);

// dataDir/fileName with fileName made safe; empty when there is no data directory to write to.
std::optional<std::string> DataFilePath(const std::string& dataDir, std::string_view fileName);

// Writes through a temporary file and a rename, so a crash never leaves half a file under the real name.
bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string* error);
bool AppendLine(const std::string& path, const std::string& line, std::string* error);
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace sdk
