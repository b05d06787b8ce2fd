/*
 * Converts between calendar fields and Unix seconds by integer arithmetic, and builds the clocks'
 * date methods and the time argument parser on that. A clock supplies UTC seconds and a local
 * offset; these are added, clamped to the supported range, and split into whole seconds and
 * milliseconds before becoming fields. The system's time zone data is consulted only for the
 * offset. Parsing goes the other way, from text through checked fields to UTC seconds.
 */
#include "platform/engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days from civil date, after Howard Hinnant's algorithm (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from 1 March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Taking off 399 first rounds negative years down: -1
    // falls in era -1, where plain division would give 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Days since 1 March: month 3 gives 0 and month 4 gives 155 / 5 = 31, the length of March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Moves day 0 to 1970-01-01: that date has era 4 and doe 135080, and 584388 + 135080 - 719468
    // = 0.
    return era * 146097 + int64_t(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years and eras.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: 146096 becomes 145999, giving year 399 rather than 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}

}  // namespace

// Reads the fields as UTC and drops the milliseconds. A second of 60 simply carries into the next
// minute.
int64_t DateTime::ToUnixSeconds() const {
    return DaysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromUnixSeconds(int64_t s, int ms) {
    // Rounds down before 1970 too, so that the remainder is never negative: -1 gives day -1 and
    // 86399 seconds, 23:59:59 on 31 December 1969.
    int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    int64_t rem = s - days * 86400;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = int(rem / 3600);
    t.minute = int(rem / 60 % 60);
    t.second = int(rem % 60);
    t.millisecond = ms;
    return t;
}

int DateTime::DayOfWeek() const {
    int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day));
    // Sunday is 0. Adding 11 keeps the value positive for days before 1970 and makes day 0 come
    // out as 4.
    return int(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

std::string DateTime::ToIso() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

double ClampToCalendar(double utcSeconds) {
    // std::clamp would let a NaN through, and converting one to an integer is undefined.
    if (std::isnan(utcSeconds)) return 0;
    return std::clamp(utcSeconds, kEarliestUtcSeconds, kLatestUtcSeconds);
}

static DateTime FromSeconds(double s) {
    // Floor, not truncation, keeps the fraction positive: -0.25 is second -1 and 750 ms.
    double whole = std::floor(s);
    return DateTime::FromUnixSeconds(int64_t(whole), int((s - whole) * 1000));
}

DateTime DeviceClock::UtcNow() const { return FromSeconds(ClampToCalendar(UtcNowSeconds())); }
// The offset can push a time past the limits, so the clamp comes after the addition.
DateTime DeviceClock::Now() const { return FromSeconds(ClampToCalendar(UtcNowSeconds() + LocalOffsetSeconds())); }

double SystemClock::UtcNowSeconds() const {
    using namespace std::chrono;
    return ClampToCalendar(duration<double>(system_clock::now().time_since_epoch()).count() + shift_);
}

int SystemClock::LocalOffsetSeconds() const { return SystemLocalOffsetSeconds(UtcNowSeconds()); }

// The system zone is asked about the simulated moment, so daylight saving follows the simulated
// date.
int SimulatedClock::LocalOffsetSeconds() const {
    return followSystemZone_ ? SystemLocalOffsetSeconds(UtcNowSeconds()) : offset_;
}

// Seconds east of UTC, daylight saving included; 0 if the time cannot be converted.
int SystemLocalOffsetSeconds(double utcSeconds) {
    std::time_t t = std::time_t(ClampToCalendar(utcSeconds));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return int(local.tm_gmtoff);
}

namespace {

// Reads exactly `n` digits at `pos`; false when any of them is not a digit.
bool Digits(const std::string& s, size_t& pos, size_t n, int* out) {
    // On failure neither `pos` nor `out` is changed.
    if (pos + n > s.size()) return false;
    int v = 0;
    for (size_t i = 0; i < n; ++i) {
        char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    pos += n;
    *out = v;
    return true;
}

bool Expect(const std::string& s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

// The month indexes the table, so callers must check that it is 1 to 12 first. 1900 is not a leap
// year, 2000 is.
int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

bool ParseUnixSeconds(const std::string& text, double* utcSeconds) {
    // A minus sign counts only in front; a later one fails the digit check, which also keeps
    // std::stoll from throwing.
    size_t pos = text[0] == '-' ? 1 : 0;
    // Twelve digits reach past the year 9999 already; more can only be out of range.
    if (text.size() == pos || text.size() - pos > 12) return false;
    for (size_t i = pos; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    *utcSeconds = double(std::stoll(text));
    return true;
}

}  // namespace

bool ParseTimeArgument(const std::string& text, double* utcSeconds) {
    if (text.empty()) return false;
    double t = 0;
    // A date without a time, such as 2024-01-01, also takes this branch and is refused for its
    // inner minus signs.
    if (text.find_first_not_of("-0123456789") == std::string::npos) {
        if (!ParseUnixSeconds(text, &t)) return false;
    } else {
        DateTime d;
        size_t pos = 0;
        if (!Digits(text, pos, 4, &d.year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, &d.month) ||
            !Expect(text, pos, '-') || !Digits(text, pos, 2, &d.day))
            return false;
        if (pos >= text.size() || (text[pos] != 'T' && text[pos] != ' ')) return false;
        ++pos;
        if (!Digits(text, pos, 2, &d.hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, &d.minute) ||
            !Expect(text, pos, ':') || !Digits(text, pos, 2, &d.second))
            return false;
        // A leap second (:60) is a real time stamp; it is read as the first second of the next minute.
        if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month) ||
            d.hour > 23 || d.minute > 59 || d.second > 60)
            return false;
        // A time without a zone is read as UTC.
        int offset = 0;
        if (pos < text.size() && text[pos] == 'Z') {
            ++pos;
        } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            const int sign = text[pos++] == '-' ? -1 : 1;
            int zh = 0, zm = 0;
            if (!Digits(text, pos, 2, &zh) || !Expect(text, pos, ':') || !Digits(text, pos, 2, &zm) || zh > 23 ||
                zm > 59)
                return false;
            // The offset is later subtracted: 12:00:00+02:00 gives 7200 and so 10:00:00 UTC.
            offset = sign * (zh * 3600 + zm * 60);
        }
        // Anything left over is refused, fractions of a second included.
        if (pos != text.size()) return false;
        t = double(d.ToUnixSeconds() - offset);
    }
    // Checked after the zone is applied, for both forms; the result is written only on success.
    if (t < kEarliestUtcSeconds || t > kLatestUtcSeconds) return false;
    *utcSeconds = t;
    return true;
}

}  // namespace engine
