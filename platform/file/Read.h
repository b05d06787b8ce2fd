#pragma once
// Whole-file reads with a bound. Whatever sits under a name may be anything: a file grown huge, a named
// pipe that would block for ever, /dev/zero that never ends, a directory. A read opens without blocking,
// looks at what it opened, refuses anything but a regular file, and never takes in more than the limit.
// Symbolic links are followed: a player may keep a file elsewhere through a link, and what is checked is
// the file the link leads to, as opened, so nothing can be swapped in between the check and the read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file/Result.h"

namespace fileio {

// The largest file the game reads or writes. No save, settings or leaderboard file comes near it; the game
// and the dragonegg-save tool share it, so the tool never passes a file the game would refuse.
inline constexpr size_t kMaxFileBytes = size_t(16) << 20;

// The file's bytes. Errors: Missing, PermissionDenied, NotRegularFile, TooLarge (also when the file grows
// past the limit while it is read), ReadFailed.
Result<std::vector<uint8_t>> ReadFile(const std::string& path, size_t maxBytes = kMaxFileBytes);

// The same, as text (the bytes as they are; no decoding).
Result<std::string> ReadTextFile(const std::string& path, size_t maxBytes = kMaxFileBytes);

}  // namespace fileio
