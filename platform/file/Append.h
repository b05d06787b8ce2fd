#pragma once
// Line-by-line logs (analytics events): each append adds one whole line at the end of the file. An append
// cut short (a full disk, a killed process) leaves a line without its end; the next append then starts on
// a fresh line, so the torn line stays one bad line and never swallows the good one after it.
//
// Appends are not flushed to the disk one by one: a log of events is worth a write, not a disk flush per
// tap. What the kernel has is kept if the game dies; a power cut may lose the last lines, never tear the
// file's earlier ones.
#include <string>
#include <string_view>

#include "platform/file/Posix.h"
#include "platform/file/Result.h"

namespace fileio {

// An open log file, kept open between lines so that an event costs one write.
class Appender {
public:
    // Opens (creating with `mode` when missing) a regular file for appending. Errors: NotRegularFile,
    // PermissionDenied, Missing (no such directory), WriteFailed.
    static Result<Appender> Open(const std::string& path, mode_t mode = 0644);

    // Adds `line` (which holds no line break) and a line break. On failure the file may end in part of
    // the line; the next Append, here or from a new Appender, begins with a line break.
    Result<void> Append(std::string_view line);

    const std::string& path() const { return path_; }

private:
    Appender(posix::Fd fd, std::string path) : fd_(std::move(fd)), path_(std::move(path)) {}
    Result<void> CheckEnd();

    posix::Fd fd_;
    std::string path_;
    bool endKnown_ = false;  // the file is known to end with a line break, or to be empty
};

// Opens, appends one line and closes: for a line now and then.
Result<void> AppendLine(const std::string& path, std::string_view line, mode_t mode = 0644);

}  // namespace fileio
