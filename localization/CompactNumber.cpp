#include "localization/CompactNumber.h"

#include <array>

namespace localization {

namespace {

constexpr int kRussian = 30;
constexpr uint64_t kCompactFrom = 10000;
// A no-break space, so that a number never breaks across lines in a label that wraps.
constexpr const char* kNoBreakSpace = "\xC2\xA0";

struct Unit {
    const char* english;
    const char* russian;
};

// 10^3 up to 10^18: the largest 64-bit count is 9.22 quintillion.
constexpr std::array<Unit, 6> kUnits{
    {{"K", "тыс."}, {"M", "млн"}, {"B", "млрд"}, {"T", "трлн"}, {"Qa", "квадрлн"}, {"Qi", "квинтлн"}}};

// |value| without overflow for the smallest 64-bit number.
uint64_t Magnitude(int64_t value) { return value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value); }

std::string GroupDigits(uint64_t magnitude, const char* separator) {
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string CompactNumber::Grouped(int64_t value, int language) {
    const char* separator = language == kRussian ? kNoBreakSpace : ",";
    return (value < 0 ? "-" : "") + GroupDigits(Magnitude(value), separator);
}

std::string CompactNumber::Format(int64_t value, int language) {
    uint64_t magnitude = Magnitude(value);
    if (magnitude < kCompactFrom) return Grouped(value, language);

    size_t unit = 0;
    uint64_t unitSize = 1000;
    while (unit + 1 < kUnits.size() && magnitude / 1000 >= unitSize) {
        unitSize *= 1000;
        ++unit;
    }
    uint64_t whole = magnitude / unitSize;
    // Decimals so that three digits show in all: 1.23, 12.3, 123.
    int decimals = whole >= 100 ? 0 : whole >= 10 ? 1 : 2;
    uint64_t step = decimals == 0 ? unitSize : unitSize / (decimals == 1 ? 10 : 100);
    std::string digits = std::to_string(magnitude / step);

    bool russian = language == kRussian;
    std::string out = value < 0 ? "-" : "";
    out += digits.substr(0, digits.size() - size_t(decimals));
    if (decimals > 0) out += (russian ? "," : ".") + digits.substr(digits.size() - size_t(decimals));
    if (russian) out += kNoBreakSpace;
    out += russian ? kUnits[unit].russian : kUnits[unit].english;
    return out;
}

}  // namespace localization
