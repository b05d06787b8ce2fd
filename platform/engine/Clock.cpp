#include "platform/engine/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days from civil date, after Howard Hinnant's algorithm (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}

}  // namespace

int64_t DateTime::ToUnixSeconds() const {
    return DaysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromUnixSeconds(int64_t s, int ms) {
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
    return int(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

std::string DateTime::ToIso() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

static DateTime FromSeconds(double s) {
    double whole = std::floor(s);
    return DateTime::FromUnixSeconds(int64_t(whole), int((s - whole) * 1000));
}

DateTime DeviceClock::UtcNow() const { return FromSeconds(UtcNowSeconds()); }
DateTime DeviceClock::Now() const { return FromSeconds(UtcNowSeconds() + LocalOffsetSeconds()); }

double SystemClock::UtcNowSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count() + shift_;
}

int SystemClock::LocalOffsetSeconds() const { return SystemLocalOffsetSeconds(UtcNowSeconds()); }

int SystemLocalOffsetSeconds(double utcSeconds) {
    std::time_t t = std::time_t(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return int(local.tm_gmtoff);
}

bool ParseTimeArgument(const std::string& text, double* utcSeconds) {
    if (text.empty()) return false;
    bool digits = true;
    for (char c : text) digits = digits && (c >= '0' && c <= '9');
    if (digits && text.size() <= 12) {
        *utcSeconds = double(std::stoll(text));
        return true;
    }
    DateTime t;
    char sep = 0;
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &sep, &t.hour, &t.minute,
                    &t.second, &consumed) != 7 ||
        (sep != 'T' && sep != ' '))
        return false;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 60)
        return false;
    std::string zone = text.substr(size_t(consumed));
    int offset = 0;
    if (zone.empty() || zone == "Z") {
        offset = 0;
    } else {
        int zh = 0, zm = 0;
        char sign = 0;
        if (std::sscanf(zone.c_str(), "%c%2d:%2d", &sign, &zh, &zm) != 3 || (sign != '+' && sign != '-') ||
            zone.size() != 6)
            return false;
        offset = (zh * 3600 + zm * 60) * (sign == '-' ? -1 : 1);
    }
    *utcSeconds = double(t.ToUnixSeconds() - offset);
    return true;
}

}  // namespace engine
