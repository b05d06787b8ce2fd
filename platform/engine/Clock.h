#pragma once
// The device clock (UTC and local date-time), behind an interface so that tests and scripts set it.
#include <cstdint>
#include <string>

namespace engine {

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;

    // Treats the fields as a calendar date-time and counts seconds from 1970-01-01 00:00:00 of the same kind.
    int64_t ToUnixSeconds() const;
    static DateTime FromUnixSeconds(int64_t seconds, int millisecond = 0);
    DateTime AddSeconds(int64_t s) const { return FromUnixSeconds(ToUnixSeconds() + s, millisecond); }
    int DayOfWeek() const;  // 0 = Sunday
    auto operator<=>(const DateTime&) const = default;
    std::string ToIso() const;  // "2026-12-22T23:35:10"
};

// The span of dates the device clock keeps to: 0001-01-01T00:00:00Z to 9999-12-31T23:59:59Z. Every time it
// gives, UTC or local, then has a four-digit year, so a stamped time (a reward's, a save's) can always be
// written and read back.
inline constexpr double kEarliestUtcSeconds = -62135596800.0;
inline constexpr double kLatestUtcSeconds = 253402300799.0;
// The moment kept inside that span; NaN is taken as the Unix epoch.
double ClampToCalendar(double utcSeconds);

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual double UtcNowSeconds() const = 0;    // Unix seconds with fraction, inside the calendar's span
    virtual int LocalOffsetSeconds() const = 0;  // local time minus UTC
    virtual void Advance(double gameSeconds) {}  // called by the engine each frame
    virtual void Shift(double seconds) {}        // moves the clock without game time passing

    DateTime UtcNow() const;
    DateTime Now() const;  // local
};

// Real wall-clock time and the system's time zone.
class SystemClock : public DeviceClock {
public:
    double UtcNowSeconds() const override;
    int LocalOffsetSeconds() const override;
    void Shift(double seconds) override { shift_ += seconds; }

private:
    double shift_ = 0;
};

// A clock that starts at a given moment and advances with game time only. Its local time is a fixed offset
// from UTC, or the system time zone's offset at the clock's own moment (FollowSystemZone).
class SimulatedClock : public DeviceClock {
public:
    explicit SimulatedClock(double utcStart, int localOffsetSeconds = 0)
        : start_(utcStart), offset_(localOffsetSeconds) {}
    double UtcNowSeconds() const override { return ClampToCalendar(start_ + elapsed_); }
    int LocalOffsetSeconds() const override;
    void Advance(double gameSeconds) override { elapsed_ += gameSeconds; }
    void Shift(double seconds) override { elapsed_ += seconds; }
    void Set(double utc) {
        start_ = utc;
        elapsed_ = 0;
    }
    void SetLocalOffset(int seconds) {
        offset_ = seconds;
        followSystemZone_ = false;
    }
    void FollowSystemZone() { followSystemZone_ = true; }

private:
    // Frame times are summed apart from the start: added one by one to a present-day Unix time they would
    // lose a microsecond a frame.
    double start_;
    double elapsed_ = 0;
    int offset_;
    bool followSystemZone_ = false;
};

// The system time zone's offset from UTC at the given moment, in seconds.
int SystemLocalOffsetSeconds(double utcSeconds);

// Parses "2026-12-22T23:35:10Z", "2026-12-22T23:35:10+03:00", "2026-12-22 23:35:10" (taken as UTC)
// or plain Unix seconds. Returns false for anything else: a date the calendar does not have (February 30),
// an offset beyond 23:59, or a moment outside the clock's span (the years 1 to 9999).
bool ParseTimeArgument(const std::string& text, double* utcSeconds);

}  // namespace engine
