#pragma once
// Where the local providers keep their files in the application's data directory. The files themselves are
// read and written with platform/file: bounded reads, atomic writes, whole-line appends.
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

}  // namespace sdk
