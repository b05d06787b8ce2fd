#pragma once
// Values read back from the save that the game itself could never have written (a hand-edited or damaged
// file, or one from a build with another catalogue). Such a value is not played with: the key's default takes
// its place in the store, so the next save writes the default and the file on disk changes only then, and one
// error line names the key, the value found and the value used.
#include <climits>
#include <optional>
#include <string_view>

class DataHelper;

class SavedValues {
public:
    // The int under `key`; nothing when absent. A stored value outside [min, max] gives `replacement` instead,
    // which is stored in its place and logged.
    static std::optional<int> Int(DataHelper& store, std::string_view key, int min, int max, int replacement);
    // The same, with `fallback` both for an absent key and for a value out of range.
    static int IntOr(DataHelper& store, std::string_view key, int fallback, int min, int max = INT_MAX) {
        return Int(store, key, min, max, fallback).value_or(fallback);
    }

    // The one line for a replaced value: "Saved KEY FOUND WHY: USED is used instead".
    static void LogReplaced(std::string_view key, std::string_view found, std::string_view why, std::string_view used);
};
