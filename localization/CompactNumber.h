#pragma once
// Counts as the player reads them: short forms from 10 000 up ("12.3K", "4,56 млн") so that any count the
// save can hold fits a counter's panel, and the full number with thousands separators below. The exact
// value is kept wherever it is stored; this is only what a label shows.
#include <cstdint>
#include <string>

namespace localization {

class CompactNumber {
public:
    // `language` is the engine's language number: 30 is Russian, any other is written as English.
    // Three significant digits, cut (never rounded up into the next unit): 9 999 999 is "9.99M".
    static std::string Format(int64_t value, int language);
    // The whole number with thousands separators: "9,999" in English, "9 999" (no-break space) in Russian.
    static std::string Grouped(int64_t value, int language);
};

}  // namespace localization
