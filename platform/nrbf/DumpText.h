#pragma once
// The save tool's text form of a save file: one line a value, TYPE<TAB>KEY<TAB>VALUE, each dictionary headed
// by TYPE<TAB>#version=N<TAB>hash=M, the dictionaries in file order.
#include <optional>
#include <string>
#include <string_view>

#include "platform/nrbf/SaveData.h"

namespace nrbf {

std::string Dump(const SaveData& data);

// A float as the platform's round-trip format writes it: seven significant digits when they read back as
// the same float, else nine; "1.7E+09", "0.1", "-0", "NaN", "Infinity", "-Infinity".
std::string FormatFloat(float value);

// Backslash, tab and line break as \\, \t and \n, so that a text fits in one field of one line.
std::string EscapeText(std::string_view text);
// The inverse; nothing for a backslash that starts none of the three.
std::optional<std::string> UnescapeText(std::string_view text);

}  // namespace nrbf
