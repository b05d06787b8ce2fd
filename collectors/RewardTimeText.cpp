/*
 * Turns the reward time into text and back. ParseRewardTime trims the text and moves a Cursor over
 * it once, never stepping back; the first separator settles the order of day and month, and the
 * calendar check waits until every field is known. FormatTimeSpan stands apart from both and
 * formats a signed duration.
 */
#include "collectors/RewardTimeText.h"

#include <cstdio>

namespace {

// Reads the text left to right; every step either consumes what it expects or reports failure.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // Takes at most maxDigits digits and leaves the rest for the next step: with a maximum of 2,
    // "123/" yields 12 and the parse then fails on the 3. Both *out and the position change even
    // on failure, so the caller must give up at the first false.
    bool Number(int minDigits, int maxDigits, int* out) {
        int digits = 0, value = 0;
        while (pos_ < text_.size() && digits < maxDigits && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        *out = value;
        return digits >= minDigits;
    }
    bool Literal(std::string_view s) {
        if (text_.substr(pos_, s.size()) != s) return false;
        pos_ += s.size();
        return true;
    }
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void Skip() { ++pos_; }
    bool AtEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The US form puts a space, or on newer platforms a narrow no-break space, before AM or PM.
// Returns 0 for none, 1 for AM, 2 for PM, -1 for something else.
int ReadMeridiem(Cursor& c) {
    if (c.AtEnd()) return 0;
    if (!c.Literal(" ") && !c.Literal("\xE2\x80\xAF")) return -1;
    if (c.Literal("AM")) return 1;
    if (c.Literal("PM")) return 2;
    return -1;
}

bool ValidDate(const engine::DateTime& t) {
    // The month range is tested before DaysInMonth, which uses the month as an array index.
    return t.year >= 1 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysInMonth(t.year, t.month);
}

}  // namespace

std::string FormatRewardTime(const engine::DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute, t.second);
    return buf;
}

std::optional<engine::DateTime> ParseRewardTime(std::string_view text) {
    Cursor c(Trim(text));
    engine::DateTime t;
    int first = 0, second = 0;
    if (!c.Number(1, 2, &first)) return std::nullopt;
    const char sep = c.Peek();
    if (sep != '/' && sep != '.') return std::nullopt;
    c.Skip();
    // Both separators must match, so "12/22.2026" is refused.
    if (!c.Number(1, 2, &second) || c.Peek() != sep) return std::nullopt;
    c.Skip();
    if (!c.Number(4, 4, &t.year) || !c.Literal(" ")) return std::nullopt;
    // The dot is the day-first form; the slash is month first.
    t.month = sep == '/' ? first : second;
    t.day = sep == '/' ? second : first;
    if (!c.Number(1, 2, &t.hour) || !c.Literal(":") || !c.Number(2, 2, &t.minute) || !c.Literal(":") ||
        !c.Number(2, 2, &t.second))
        return std::nullopt;
    const int meridiem = ReadMeridiem(c);
    // AM or PM is accepted only with the slash form.
    if (meridiem < 0 || !c.AtEnd() || (meridiem > 0 && sep == '.')) return std::nullopt;
    if (meridiem > 0) {
        if (t.hour < 1 || t.hour > 12) return std::nullopt;
        // The remainder turns hour 12 into 0 before the PM half is added: 12 AM gives 0, 12 PM
        // gives 12 and 11 PM gives 23.
        t.hour = t.hour % 12 + (meridiem == 2 ? 12 : 0);
    }
    if (!ValidDate(t) || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

std::string FormatTimeSpan(int64_t milliseconds) {
    const bool negative = milliseconds < 0;
    // Adding 1 before the negation keeps the lowest int64_t value from overflowing; the 1 is put
    // back in unsigned arithmetic. For -5 this is 4 + 1 = 5.
    const uint64_t ms = negative ? uint64_t(-(milliseconds + 1)) + 1 : uint64_t(milliseconds);
    const uint64_t totalSeconds = ms / 1000, fraction = ms % 1000;
    // For 90,061,500 ms there are 90,061 whole seconds, so one day, and the text is
    // "1.01:01:01.5000000".
    const uint64_t days = totalSeconds / 86400;
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%s", negative ? "-" : "");
    if (days > 0) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", unsigned(totalSeconds / 3600 % 24),
                       unsigned(totalSeconds / 60 % 60), unsigned(totalSeconds % 60));
    // Seven fraction digits, as a tick-based time span prints them.
    if (fraction > 0) std::snprintf(buf + n, sizeof buf - n, ".%03u0000", unsigned(fraction));
    return buf;
}
