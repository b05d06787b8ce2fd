#pragma once
// The few POSIX pieces the file module's sources share; not part of its interface.
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file/Result.h"

namespace fileio::posix {

// A descriptor owned by one scope, so that every early return closes it.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = other.release();
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // close() can report a write the kernel could not complete, so a writer checks it.
    bool Close() {
        int fd = release();
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_ = -1;
};

// The system's reason for `err` in lower case, to sit inside a sentence.
std::string Reason(int err);

// An Error for a failed call: "<doing>: <reason>". A missing file and a refused permission get their own
// kinds whatever the call was; anything else gets `otherwise`.
Error FromErrno(int err, ErrorKind otherwise, const std::string& doing);

// What a file of this type is, in words: "a directory", "a named pipe", ...
std::string TypeName(mode_t mode);

// "<path> is not a regular file (it is a named pipe)".
Error NotRegular(const std::string& path, mode_t mode);

// "16 MiB", "512 KiB", "100 bytes": the limit as a person would say it.
std::string SizeText(uint64_t bytes);

std::string DirectoryOf(const std::string& path);
std::string BaseName(const std::string& path);

// Retries short writes and interruptions; false with errno set when the write fails.
bool WriteAll(int fd, const void* data, size_t size);

}  // namespace fileio::posix
