/*
 * Turns the save data into text, one tab-separated line per dictionary header and per entry. Each
 * value goes through the overload for its type: floats are rounded to decimal digits and laid out
 * in the platform's style, and strings are escaped so that a tab or newline inside them can't be
 * taken for a separator. Unescaping reverses that for a reader of the text. Nothing here keeps
 * state between calls.
 */
#include "platform/nrbf/DumpText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/nrbf/Format.h"

namespace nrbf {
namespace {

// A float's exact decimal expansion never runs past 112 significant digits (the smallest subnormal has 105).
constexpr int kExactDigits = 120;

// value = digits[0].digits[1...] x 10^exponent, the sign aside.
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool negative = false;
};

// The exact value rounded half away from zero, as the platform's digit generation rounds, to `precision`
// significant digits, trailing zeros dropped. The value is finite and not zero.
Decimal Round(float value, int precision) {
    char text[kExactDigits + 16];
    // With 120 digits after the point the text is the exact value, padded with zeros, so the one
    // digit after the cut is enough to round half away from zero. A shorter print would already be
    // rounded, and the cut would round it again.
    std::snprintf(text, sizeof text, "%.*e", kExactDigits, static_cast<double>(value));
    Decimal result;
    const char* p = text;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') result.digits += *p;
    }
    result.exponent = std::atoi(p + 1);
    // Read before the resize, which drops this digit.
    bool up = result.digits[precision] >= '5';
    result.digits.resize(precision);
    for (int i = precision - 1; up && i >= 0; --i) {
        up = result.digits[i] == '9';
        result.digits[i] = up ? '0' : static_cast<char>(result.digits[i] + 1);
    }
    // A carry is left only when every kept digit was 9: they are all 0 by now, so 9999999 becomes
    // 1000000 with the exponent one higher and the length unchanged.
    if (up) {
        result.digits.insert(result.digits.begin(), '1');
        result.digits.pop_back();
        ++result.exponent;
    }
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    return result;
}

// The platform's general format: scientific when the exponent reaches the precision or falls below -4.
std::string General(const Decimal& d, int precision) {
    std::string text = d.negative ? "-" : "";
    int e = d.exponent;
    if (e >= precision || e < -4) {
        text += d.digits[0];
        if (d.digits.size() > 1) text += "." + d.digits.substr(1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        return text + exponent;
    }
    // Digits "5" with exponent -3 get two zeros after the point: "0.005".
    if (e < 0) return text + "0." + std::string(static_cast<size_t>(-e - 1), '0') + d.digits;
    // Digits before the point: with exponent 2, "15" is padded to "150" and "12345" splits into
    // "123.45".
    auto whole = static_cast<size_t>(e + 1);
    if (d.digits.size() <= whole) return text + d.digits + std::string(whole - d.digits.size(), '0');
    return text + d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

bool ReadsBackAs(const std::string& text, float value) {
    double parsed = 0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    return static_cast<float>(parsed) == value;
}

// These overloads must stand before DumpDictionary, since a template's later lookup would not find
// them for built-in types.
std::string FormatValue(float value) { return FormatFloat(value); }
std::string FormatValue(int64_t value) { return std::to_string(value); }
std::string FormatValue(int32_t value) { return std::to_string(value); }
std::string FormatValue(bool value) { return value ? "true" : "false"; }
std::string FormatValue(const std::string& value) { return EscapeText(value); }

template <class V>
void DumpDictionary(const Dictionary<V>& dictionary, std::string& out) {
    // The header line is written even for an empty dictionary, so its counters still show.
    std::string word(NamesOf(KindOf<V>()).word);
    out += word + "\t#version=" + std::to_string(dictionary.Version()) +
           "\thash=" + std::to_string(dictionary.HashSize()) + "\n";
    for (const auto& entry : dictionary) {
        out += word + "\t" + EscapeText(entry.key) + "\t" + FormatValue(entry.value) + "\n";
    }
}

}  // namespace

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Zero must be caught before Round, and -0 equals 0, so only the sign bit tells them apart.
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    std::string seven = General(Round(value, 7), 7);
    // Nine digits identify any float, seven only some. 0.1f stops here as "0.1", but 16777216
    // gives "1.677722E+07", which reads back as 16777220, so it is written with nine as
    // "16777216".
    if (ReadsBackAs(seven, value)) return seven;
    return General(Round(value, 9), 9);
}

std::string EscapeText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\n':
                escaped += "\\n";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Returns nothing for a lone backslash at the end or an unknown escape; empty text gives an empty
// string.
std::optional<std::string> UnescapeText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                plain += '\\';
                break;
            case 't':
                plain += '\t';
                break;
            case 'n':
                plain += '\n';
                break;
            default:
                return std::nullopt;
        }
    }
    return plain;
}

std::string Dump(const SaveData& data) {
    std::string out;
    DumpDictionary(data.FloatValues, out);
    DumpDictionary(data.LongValues, out);
    DumpDictionary(data.StringValues, out);
    DumpDictionary(data.BoolValues, out);
    DumpDictionary(data.IntValues, out);
    return out;
}

}  // namespace nrbf
