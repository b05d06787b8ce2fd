// The command line, the start time it takes, and the span of dates the device clock keeps to.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/engine/Clock.h"

TEST(CommandLineTest, OptionsAreRead) {
    auto ok = app::ParseCommandLine({"--headless", "--script", "s.txt", "--data-dir", "d", "--now",
                                     "2026-12-22T23:35:10Z", "--seed", "7", "--lang", "ru"});
    ASSERT_EQ(ok.error, "");
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(ok.options.scriptPath, "s.txt");
    EXPECT_EQ(ok.options.dataDir, "d");
    EXPECT_EQ(*ok.options.now, 1797982510.0);
    EXPECT_EQ(*ok.options.seed, 7u);
    EXPECT_EQ(ok.options.lang, "ru");
}

TEST(CommandLineTest, ABadArgumentIsOneLineNamingIt) {
    const std::string longValue(300, 'z');
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unknown argument: --bogus"},
        {{"--script"}, "--script needs a file"},
        {{"--script", ""}, "--script: the name of a file is empty"},
        {{"--data-dir", ""}, "--data-dir: the name of a directory is empty"},
        {{"--export-sounds", ""}, "--export-sounds: the name of a directory is empty"},
        {{"--lang", "de"}, "--lang: expected en or ru, got de"},
        {{"--seed", "x"}, "--seed: not a whole number: x"},
        {{"--now", "2026-02-30T00:00:00Z"},
         "--now: not a time between the years 1 and 9999: 2026-02-30T00:00:00Z (use 2026-12-22T23:35:10Z or Unix "
         "seconds)"},
        {{"--seed", longValue}, "--seed: not a whole number: " + std::string(80, 'z') + "…"},
        {{"--lang", "e\nn"}, "--lang: expected en or ru, got e?n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(app::ParseCommandLine(c.args).error, c.error);
    }
}

TEST(TimeArgumentTest, ReadsRealMomentsOfTheYearsOneTo9999) {
    struct Case {
        const char* text;
        double utc;
    } cases[] = {
        {"2026-12-22T23:35:10Z", 1797982510},
        {"2026-12-22 23:35:10", 1797982510},
        {"2026-12-23T02:35:10+03:00", 1797982510},
        {"2026-12-22T13:35:10-10:00", 1797982510},
        {"2024-02-29T00:00:00Z", 1709164800},  // a leap day
        {"1797982510", 1797982510},
        {"-86400", -86400},
        {"0001-01-01T00:00:00Z", engine::kEarliestUtcSeconds},
        {"9999-12-31T23:59:59Z", engine::kLatestUtcSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double t = 0;
        ASSERT_TRUE(engine::ParseTimeArgument(c.text, &t));
        EXPECT_EQ(t, c.utc);
    }
}

TEST(TimeArgumentTest, RefusesDatesTheCalendarDoesNotHave) {
    for (const char* text : {
             "2026-02-30T00:00:00Z",       // no February 30
             "2025-02-29T00:00:00Z",       // not a leap year
             "1900-02-29T00:00:00Z",       // centuries are not leap years unless divisible by 400
             "2026-04-31T00:00:00Z",       // April has 30 days
             "2026-13-01T00:00:00Z",       // no thirteenth month
             "2026-12-22T24:00:00Z",       // hours end at 23
             "2026-12-22T23:60:00Z",       // minutes end at 59
             "2026-12-22T12:00:00+25:99",  // no such offset
             "2026-12-22T12:00:00+03:60",  // nor this
             "2026-12-22T12:00:00+0300",   // the offset needs its colon
             "0000-12-31T23:59:59Z",       // before the year 1
             "0001-01-01T00:00:00+01:00",  // the year 0 in UTC
             "9999-12-31T23:59:59-00:01",  // the year 10000 in UTC
             "999999999999",               // the year 33658
             "-999999999999",              // long before the year 1
             "+2026-12-22T12:00:00Z",      // a sign on the year
             " 2026-12-22T12:00:00Z",      // space before
             "2026-12-22T12:00:00Zjunk",   // anything after
             "2026-1-2T3:04:05Z",          // digits left out
             "soon",
             "-",
             "",
         }) {
        SCOPED_TRACE(text);
        double t = 12345;
        EXPECT_FALSE(engine::ParseTimeArgument(text, &t));
        EXPECT_EQ(t, 12345);
    }
}

TEST(DeviceClockTest, KeepsToTheYearsOneTo9999SoEveryTimeCanBeWritten) {
    engine::SimulatedClock clock(engine::kLatestUtcSeconds - 10, 14 * 3600);
    clock.Shift(1e12);
    EXPECT_EQ(clock.UtcNowSeconds(), engine::kLatestUtcSeconds);
    EXPECT_EQ(clock.UtcNow().ToIso(), "9999-12-31T23:59:59");
    EXPECT_EQ(clock.Now().ToIso(), "9999-12-31T23:59:59");  // local time fourteen hours ahead stays in the year 9999
    clock.Shift(-1e13);
    EXPECT_EQ(clock.UtcNowSeconds(), engine::kEarliestUtcSeconds);
    clock.SetLocalOffset(-12 * 3600);
    EXPECT_EQ(clock.Now().ToIso(), "0001-01-01T00:00:00");

    engine::SystemClock system;
    system.Shift(1e13);
    EXPECT_EQ(system.UtcNow().year, 9999);
    system.Shift(-1e14);
    EXPECT_EQ(system.UtcNow().year, 1);
    EXPECT_EQ(engine::ClampToCalendar(std::numeric_limits<double>::quiet_NaN()), 0);
}
