#pragma once
// The small JSON files the game keeps beside the save (settings, statistics, the latest clock seen). They
// are not part of the save: losing one costs a preference or a figure, never progress, so a damaged one
// is moved aside with a log line and its defaults are used.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace sidefile {

// The file's full path in the running game's data directory; "" when there is none (then nothing is read
// or written).
std::string PathOf(const std::string& fileName);

// The file's object: nothing when it is missing (a first start), or when it is damaged (not JSON, not an
// object, unreadable), in which case it is renamed to "<name>.corrupt-<UTC stamp>" and a line is logged.
std::optional<nlohmann::json> Read(const std::string& path);

// Writes the object durably; false (with a log line) when the write failed, the old file then as it was.
// In the window the write is handed to the save writer's thread and this returns true at once; a failure's
// line reaches the log with the save's lines (LogFinishedWrites), and the old file is then as it was.
bool Write(const std::string& path, const nlohmann::json& object);

// Logs the lines of the side files' writes that the writer has finished; the store calls it with its own.
void LogFinishedWrites();

}  // namespace sidefile
