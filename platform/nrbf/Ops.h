#pragma once
// Lists of store operations, one a line: TYPE<TAB>KEY<TAB>VALUE, with TYPE one of float, long, string, bool
// and int, and key and value escaped as in the dump. The save tool replays them to build a save file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/nrbf/SaveData.h"

namespace nrbf {

struct Op {
    std::string key;
    std::variant<float, int64_t, std::string, bool, int32_t> value;  // in file order of the dictionaries
};

struct OpsError {
    size_t line = 0;  // counted from 1
    std::string message;

    // "line N: MESSAGE"
    std::string ToString() const;
};

struct OpsResult {
    std::vector<Op> ops;
    std::optional<OpsError> error;

    bool ok() const { return !error.has_value(); }
};

// A first line "intern" is a note that the operations were made with shared string objects; it is skipped.
OpsResult ParseOps(std::string_view text);

// Applies each operation with the store's setter.
void ApplyOps(SaveData& data, const std::vector<Op>& ops);

// A float as the operation lists write it: a decimal number, "NaN", "Infinity" or "-Infinity".
std::optional<float> ParseFloat(std::string_view text);

}  // namespace nrbf
