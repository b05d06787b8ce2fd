/*
 * Builds a sorted table of key names on first use and looks names up in it by binary search. The
 * table holds views, so the strings behind them have to last as long as the program: string
 * literals for the listed names, a static vector for the generated ones.
 */
#include "platform/engine/KeyNames.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

std::vector<std::string_view> MakeNames() {
    // Static because the returned views point into these strings. The vector is complete before a
    // view is taken, so no later growth can move them.
    static const std::vector<std::string> generated = [] {
        std::vector<std::string> g;
        for (char c = 'a'; c <= 'z'; ++c) g.emplace_back(1, c);
        for (char c = '0'; c <= '9'; ++c) g.emplace_back(1, c);
        for (int f = 1; f <= 24; ++f) g.push_back("F" + std::to_string(f));
        for (char c = '0'; c <= '9'; ++c) g.push_back(std::string("Keypad ") + c);
        return g;
    }();
    std::vector<std::string_view> names(generated.begin(), generated.end());
    for (std::string_view n : {"Return",     "Escape",   "Backspace",   "Tab",         "Space",     "-",
                               "=",          "[",        "]",           "\\",          ";",         "'",
                               "`",          ",",        ".",           "/",           "CapsLock",  "PrintScreen",
                               "ScrollLock", "Pause",    "Insert",      "Home",        "PageUp",    "Delete",
                               "End",        "PageDown", "Right",       "Left",        "Down",      "Up",
                               "Numlock",    "Keypad /", "Keypad *",    "Keypad -",    "Keypad +",  "Keypad Enter",
                               "Keypad .",   "Keypad =", "Application", "Menu",        "Left Ctrl", "Left Shift",
                               "Left Alt",   "Left GUI", "Right Ctrl",  "Right Shift", "Right Alt", "Right GUI",
                               "AC Back",    "AC Home",  "AudioMute",   "VolumeUp",    "VolumeDown"})
        names.push_back(n);
    // IsKnownKeyName's binary search needs this same plain character order, in which "F10" comes
    // before "F2".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

const std::vector<std::string_view>& KnownKeyNames() {
    static const std::vector<std::string_view> names = MakeNames();
    return names;
}

// The match is exact and case-sensitive: "a" is known, "A" is not.
bool IsKnownKeyName(std::string_view name) {
    const auto& names = KnownKeyNames();
    return std::binary_search(names.begin(), names.end(), name);
}

}  // namespace engine
