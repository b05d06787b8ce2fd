/*
 * Checks that the log is a bounded history: it holds the latest kKeptLines lines, oldest first,
 * while the sink and the running total see every line written. One test writes far more than fits
 * and compares what remains by number. The other clears the log, both before and after it has
 * overflowed, and checks that it fills again in the right order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace {

using engine::Log;
using engine::LogLevel;
using engine::LogLine;

std::vector<std::string> Texts(const Log& log) {
    std::vector<std::string> out;
    for (const LogLine& l : log.lines()) out.push_back(l.text);
    return out;
}

TEST(Log, KeepsTheLatestLinesOldestFirstAndTellsTheSinkEveryOne) {
    Log log;
    size_t sunk = 0;
    std::string lastSunk;
    log.sink = [&](const LogLine& l) {
        ++sunk;
        lastSunk = l.text;
    };
    // Fills the log twice and goes 17 lines further, so lines have been dropped many times over.
    // The oldest one kept is number kKeptLines + 17.
    const size_t written = Log::kKeptLines * 2 + 17;
    for (size_t i = 0; i < written; ++i)
        log.Write(i % 3 ? LogLevel::Info : LogLevel::Error, "line " + std::to_string(i));
    EXPECT_EQ(sunk, written);
    EXPECT_EQ(lastSunk, "line " + std::to_string(written - 1));
    EXPECT_EQ(log.totalLines(), written);
    ASSERT_EQ(log.lines().size(), Log::kKeptLines);
    EXPECT_EQ(log.lines().front().text, "line " + std::to_string(written - Log::kKeptLines));
    EXPECT_EQ(log.lines().back().text, "line " + std::to_string(written - 1));
    EXPECT_EQ(log.lines()[1].level, (written - Log::kKeptLines + 1) % 3 ? LogLevel::Info : LogLevel::Error);
    const std::vector<std::string> texts = Texts(log);
    for (size_t i = 0; i < texts.size(); ++i)
        ASSERT_EQ(texts[i], "line " + std::to_string(written - Log::kKeptLines + i)) << i;
    EXPECT_TRUE(log.Contains("line " + std::to_string(written - 1)));
    // Contains looks for a substring, but no other number is written with a leading 0, so only the
    // very first line could match.
    EXPECT_FALSE(log.Contains("line 0")) << "the oldest lines are gone";
    EXPECT_EQ(log.Count("line 1"), size_t(std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
                  return t.find("line 1") != std::string::npos;
              })));
}

TEST(Log, ACleanedLogStartsAgainFromNothing) {
    // The first size leaves the log partly filled, the second has already pushed out 5 lines.
    for (size_t before : {size_t(3), Log::kKeptLines + 5}) {
        SCOPED_TRACE(before);
        Log log;
        for (size_t i = 0; i < before; ++i) log.Info("old " + std::to_string(i));
        log.Clear();
        EXPECT_TRUE(log.lines().empty());
        EXPECT_FALSE(log.Contains("old"));
        log.Info("a");
        log.Exception("b");
        EXPECT_EQ(Texts(log), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(log.lines().back().level, LogLevel::Exception);
        // With "a" and "b" this makes kKeptLines + 2 lines, so exactly those two drop out.
        for (size_t i = 0; i < Log::kKeptLines; ++i) log.Info("new");
        EXPECT_EQ(log.lines().size(), Log::kKeptLines);
        EXPECT_EQ(log.lines().front().text, "new");
    }
}

}  // namespace
