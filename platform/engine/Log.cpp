/*
 * Stores log lines in a ring, searches the kept ones, and routes the static Debug calls to the
 * current engine's log or to stderr.
 */
#include "platform/engine/Log.h"

#include <cstdio>

#include "platform/engine/Engine.h"

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
    ++total_;
    LogLine* slot;
    if (count_ < ring_.size()) {
        slot = &ring_[(first_ + count_) % ring_.size()];  // a slot a Clear left behind
        ++count_;
    } else if (ring_.size() < kKeptLines) {
        // Growth happens only while first_ is 0, so appending keeps the lines in order.
        slot = &ring_.emplace_back();
        ++count_;
    } else {
        // With the ring full and first_ at 10, slot 10 is overwritten and 11 becomes the oldest;
        // after slot 4095 it wraps to 0.
        slot = &ring_[first_];  // the oldest line gives way
        first_ = (first_ + 1) % ring_.size();
    }
    slot->level = level;
    slot->text.assign(text);
    if (sink) sink(*slot);
}

// Sees only kept lines: overwritten or cleared ones no longer match, though total_ still counts
// them.
bool Log::Contains(std::string_view fragment) const {
    for (const LogLine& l : lines())
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t Log::Count(std::string_view fragment) const {
    size_t n = 0;
    for (const LogLine& l : lines())
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}

static void WriteCurrent(LogLevel level, std::string_view text) {
    if (Engine* e = Engine::Current())
        e->log().Write(level, text);
    else
        std::fprintf(stderr, "%s: %.*s\n", LevelName(level), int(text.size()), text.data());
}

void Debug::Log(std::string_view text) { WriteCurrent(LogLevel::Info, text); }
void Debug::LogError(std::string_view text) { WriteCurrent(LogLevel::Error, text); }
void Debug::LogException(std::string_view text) { WriteCurrent(LogLevel::Exception, text); }

}  // namespace engine
