#pragma once
// Whole-file reads and crash-safe writes for save files.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nrbf {

// A save file holds a few dozen entries; anything near this size is not one, and is not read into memory.
inline constexpr size_t kMaxFileBytes = 64u << 20;

// Reads the whole file into `bytes`; on failure returns why (a missing file, a read error, too large).
std::optional<std::string> ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);

// Writes a temporary file beside `path`, flushes it to disk, renames it over `path` and syncs the
// directory, so that `path` holds either its old content or all of the new, whatever happens meanwhile.
// On failure returns why and leaves `path` as it was.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace nrbf
