#pragma once
// Values echoed back in error lines: whatever the user gave (a 10 MB argument, a binary script, a line
// break) comes back as one readable line.
#include <cstddef>
#include <string>
#include <string_view>

namespace app {

inline constexpr size_t kEchoChars = 80;

// The value with control characters shown as '?', cut after `maxChars` characters (UTF-8 sequences kept
// whole) with "…" appended when anything was cut.
std::string Echo(std::string_view value, size_t maxChars = kEchoChars);

}  // namespace app
