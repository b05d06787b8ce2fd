/*
 * Parses a text list of store operations and replays it into save data. `ParseOps` cuts the text
 * into lines; `ParseLine` cuts a line into its fields and uses the type word to choose how
 * `ParseValue` reads the value. A bad line throws a `LineError`, which `ParseOps` catches and
 * turns into a result with the line's number, so a malformed list is reported without an
 * exception. `ApplyOps` then sets the values in list order.
 */
#include "platform/nrbf/Ops.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/nrbf/DumpText.h"
#include "platform/nrbf/Format.h"
#include "platform/nrbf/Utf8.h"

namespace nrbf {
namespace {

// The platform's NaN has the sign bit set; the file keeps a float's bits, so a replayed NaN must match them.
constexpr uint32_t kPlatformNaN = 0xFFC00000;

struct LineError {
    std::string message;
};

size_t SkipDigits(std::string_view text, size_t i) {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

// -?digits[.digits][(e|E)[+|-]digits], with a digit on at least one side of the point.
bool IsDecimal(std::string_view text) {
    // For example "5.", ".5" and "-1E+09" pass, while "-.", "1e" and "+1" do not.
    size_t i = text.starts_with('-') ? 1 : 0;
    size_t start = i;
    i = SkipDigits(text, i);
    size_t digits = i - start;
    if (i < text.size() && text[i] == '.') {
        size_t fraction = i + 1;
        i = SkipDigits(text, fraction);
        digits += i - fraction;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponent = i;
        i = SkipDigits(text, i);
        if (i == exponent) return false;
    }
    return i == text.size();
}

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    Int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character it cannot use and reports overflow, so "12x" fails
    // on the end check and 2147483648 as an int fails on the error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string Unescaped(std::string_view text, std::string_view what) {
    std::optional<std::string> plain = UnescapeText(text);
    if (!plain) throw LineError{std::string(what) + " has a backslash that starts none of \\\\, \\t, \\n"};
    if (!IsValidUtf8(*plain)) throw LineError{std::string(what) + " is not valid UTF-8"};
    return *plain;
}

template <class V>
V ParseValue(std::string_view text) {
    std::optional<V> value;
    if constexpr (std::is_same_v<V, float>) {
        value = ParseFloat(text);
    } else if constexpr (std::is_same_v<V, bool>) {
        if (text == "true" || text == "false") value = text == "true";
    } else if constexpr (std::is_same_v<V, std::string>) {
        // Throws its own message on bad text, so a string never reaches the general error below.
        value = Unescaped(text, "the value");
    } else {
        value = ParseInteger<V>(text);
    }
    if (!value)
        throw LineError{"\"" + EscapeText(text) + "\" is not a valid " + std::string(NamesOf(KindOf<V>()).word)};
    return *value;
}

Op ParseLine(std::string_view line) {
    size_t first = line.find('\t');
    size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    // Exactly two tabs are allowed; a tab inside a key or value has to come escaped.
    if (second == std::string_view::npos || line.find('\t', second + 1) != std::string_view::npos) {
        throw LineError{"expected TYPE<TAB>KEY<TAB>VALUE"};
    }
    std::string_view type = line.substr(0, first);
    std::string_view value = line.substr(second + 1);
    for (size_t kind = 0; kind < kKindCount; ++kind) {
        if (type != kKinds[kind].word) continue;
        // With tabs at 3 and 8, the key is the four characters from 4 on. It is checked before the
        // value, so a line with both wrong reports the key.
        Op op{Unescaped(line.substr(first + 1, second - first - 1), "the key"), {}};
        WithKind(static_cast<ValueKind>(kind), [&](auto t) {
            using V = typename decltype(t)::type;
            op.value = ParseValue<V>(value);
        });
        return op;
    }
    throw LineError{"unknown type \"" + EscapeText(type) + "\" (expected float, long, string, bool or int)"};
}

}  // namespace

std::string OpsError::ToString() const { return "line " + std::to_string(line) + ": " + message; }

std::optional<float> ParseFloat(std::string_view text) {
    if (text == "NaN") return std::bit_cast<float>(kPlatformNaN);
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    // Needed because `from_chars` by itself also takes spellings such as "inf" and "nan".
    if (!IsDecimal(text)) return std::nullopt;
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Past the largest float is refused, as the platform's parser refuses it; below the smallest is zero.
    if (error == std::errc::result_out_of_range) {
        double wide = 0;
        std::from_chars(text.data(), text.data() + text.size(), wide);
        if (std::fabs(wide) >= 1) return std::nullopt;
        return std::signbit(wide) ? -0.0f : 0.0f;
    }
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

OpsResult ParseOps(std::string_view text) {
    OpsResult result;
    size_t number = 0;
    while (!text.empty()) {
        ++number;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a line break. Adding one to `npos` would wrap to zero and hand
        // back the same text for ever, hence the separate case.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Skipped but counted, so the line after it is still number 2.
        if (number == 1 && line == "intern") continue;
        try {
            result.ops.push_back(ParseLine(line));
        } catch (const LineError& error) {
            // One bad line drops the operations already parsed, so a failed result never carries
            // part of a list.
            result.ops.clear();
            result.error = OpsError{number, error.message};
            break;
        }
    }
    return result;
}

void ApplyOps(SaveData& data, const std::vector<Op>& ops) {
    for (const Op& op : ops) {
        std::visit(
            [&](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                // The alternative held by the operation decides the type, and so which dictionary
                // is written.
                StoreSet(data.Values<V>(), op.key, value);
            },
            op.value);
    }
}

}  // namespace nrbf
