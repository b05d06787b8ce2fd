/*
 * Checks a stored int against a range as it is read; a value outside it is logged and overwritten
 * in the store.
 */
#include "persistence/SavedValues.h"

#include <string>

#include "persistence/DataHelper.h"
#include "platform/engine/Log.h"

std::optional<int> SavedValues::Int(DataHelper& store, std::string_view key, int min, int max, int replacement) {
    const std::optional<int> stored = store.GetInt(key);
    if (!stored || (*stored >= min && *stored <= max)) return stored;
    // With max at INT_MAX only the lower bound can fail, so the text names that one alone; 9
    // against 0 and 5 gives "is outside 0..5".
    const std::string why = max == INT_MAX ? "is below " + std::to_string(min)
                                           : "is outside " + std::to_string(min) + ".." + std::to_string(max);
    LogReplaced(key, std::to_string(*stored), why, std::to_string(replacement));
    // The replacement itself is not checked against the range.
    store.SetInt(key, replacement);
    return replacement;
}

void SavedValues::LogReplaced(std::string_view key, std::string_view found, std::string_view why,
                              std::string_view used) {
    engine::Debug::LogError("Saved " + std::string(key) + " " + std::string(found) + " " + std::string(why) + ": " +
                            std::string(used) + " is used instead");
}
