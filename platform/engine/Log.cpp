#include "platform/engine/Log.h"

#include <cstdio>

#include "platform/engine/Engine.h"

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    ++total_;
    if (lines_.size() > kKeptLines) lines_.pop_front();
    if (sink) sink(lines_.back());
}

bool Log::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t Log::Count(std::string_view fragment) const {
    size_t n = 0;
    for (auto& l : lines_)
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
