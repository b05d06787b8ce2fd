#pragma once
// The engine's log: information, error and exception lines, the latest kept for tests to read, and every
// one echoed to a sink.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error, Exception };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    // Lines kept in memory: the last few thousand, in a ring whose slots are written over in turn (their
    // strings keep their storage), so that an hour of play holds no more than a minute's worth and logging
    // allocates nothing once the ring is full. The sink sees every line.
    static constexpr size_t kKeptLines = 4096;

    // The kept lines, oldest first.
    class Lines {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = LogLine;
            using difference_type = std::ptrdiff_t;
            using pointer = const LogLine*;
            using reference = const LogLine&;

            Iterator(const Lines* lines, size_t i) : lines_(lines), i_(i) {}
            const LogLine& operator*() const { return (*lines_)[i_]; }
            const LogLine* operator->() const { return &(*lines_)[i_]; }
            Iterator& operator++() {
                ++i_;
                return *this;
            }
            Iterator operator++(int) {
                Iterator was = *this;
                ++i_;
                return was;
            }
            bool operator==(const Iterator& o) const { return i_ == o.i_; }

        private:
            const Lines* lines_;
            size_t i_;
        };

        explicit Lines(const Log& log) : log_(&log) {}
        size_t size() const { return log_->count_; }
        bool empty() const { return log_->count_ == 0; }
        const LogLine& operator[](size_t i) const { return log_->ring_[(log_->first_ + i) % log_->ring_.size()]; }
        const LogLine& front() const { return (*this)[0]; }
        const LogLine& back() const { return (*this)[size() - 1]; }
        Iterator begin() const { return {this, 0}; }
        Iterator end() const { return {this, size()}; }

    private:
        const Log* log_;
    };

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Exception(std::string_view text) { Write(LogLevel::Exception, text); }
    void Write(LogLevel level, std::string_view text);

    Lines lines() const { return Lines(*this); }
    uint64_t totalLines() const { return total_; }
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() {
        first_ = 0;
        count_ = 0;
    }

    // Where lines also go (the runner prints them); empty means nowhere.
    std::function<void(const LogLine&)> sink;

private:
    std::vector<LogLine> ring_;  // grows to kKeptLines, then is written over
    size_t first_ = 0;           // the oldest kept line's slot
    size_t count_ = 0;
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
