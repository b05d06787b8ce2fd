#include "platform/file/Append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fileio {

Result<Appender> Appender::Open(const std::string& path, mode_t mode) {
    // Read as well as write, to see how the file ends. O_NONBLOCK keeps a named pipe planted under the name from
    // holding the game until a reader comes.
    posix::Fd fd(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode));
    if (!fd.valid()) {
        int err = errno;
        struct stat st {};
        if (err == ENXIO && ::stat(path.c_str(), &st) == 0) return posix::NotRegular(path, st.st_mode);
        return posix::FromErrno(err, ErrorKind::WriteFailed, "cannot open " + path + " to append to it");
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return posix::FromErrno(errno, ErrorKind::WriteFailed, "cannot examine " + path);
    if (!S_ISREG(st.st_mode)) return posix::NotRegular(path, st.st_mode);
    int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    return Appender(std::move(fd), path);
}

// Learns whether the file ends mid-line: only its last byte tells.
Result<void> Appender::CheckEnd() {
    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0) return posix::FromErrno(errno, ErrorKind::WriteFailed, "cannot examine " + path_);
    char last = '\n';
    if (st.st_size > 0) {
        ssize_t n;
        do n = ::pread(fd_.get(), &last, 1, st.st_size - 1);
        while (n < 0 && errno == EINTR);
        if (n != 1)
            return posix::FromErrno(n < 0 ? errno : EIO, ErrorKind::WriteFailed, "cannot read the end of " + path_);
    }
    if (last != '\n') {
        if (!posix::WriteAll(fd_.get(), "\n", 1))
            return posix::FromErrno(errno, ErrorKind::WriteFailed, "cannot append to " + path_);
    }
    endKnown_ = true;
    return {};
}

Result<void> Appender::Append(std::string_view line) {
    if (!endKnown_) {
        Result<void> checked = CheckEnd();
        if (!checked) return checked;
    }
    std::string whole;
    whole.reserve(line.size() + 1);
    whole.append(line).push_back('\n');
    // One write() for the whole line: appends of other writers land before it or after it, not inside.
    if (!posix::WriteAll(fd_.get(), whole.data(), whole.size())) {
        endKnown_ = false;
        return posix::FromErrno(errno, ErrorKind::WriteFailed, "cannot append to " + path_);
    }
    return {};
}

Result<void> AppendLine(const std::string& path, std::string_view line, mode_t mode) {
    Result<Appender> appender = Appender::Open(path, mode);
    if (!appender) return appender.error();
    return appender->Append(line);
}

}  // namespace fileio
