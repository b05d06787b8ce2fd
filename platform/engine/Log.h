#pragma once
// The engine's log: information, error and exception lines, kept for tests to read and echoed to a sink.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    // Lines kept in memory; a long run drops the oldest so that an hour of play stays small.
    static constexpr size_t kKeptLines = 20000;

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Exception(std::string_view text) { Write(LogLevel::Exception, text); }
    void Write(LogLevel level, std::string_view text);

    const std::deque<LogLine>& lines() const { return lines_; }
    uint64_t totalLines() const { return total_; }
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

    // Where lines also go (the runner prints them); empty means nowhere.
    std::function<void(const LogLine&)> sink;

private:
    std::deque<LogLine> lines_;
    uint64_t total_ = 0;
};

const char* LevelName(LogLevel level);

// The static entry points game code uses; they write to the current engine's log, or stderr without one.
struct Debug {
    static void Log(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(std::string_view text);
};

}  // namespace engine
