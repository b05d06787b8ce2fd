#include "platform/file/Read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file/Posix.h"

namespace fileio {
namespace {

using posix::Fd;

Error TooLarge(const std::string& path, size_t maxBytes) {
    return {ErrorKind::TooLarge, path + " is larger than the " + posix::SizeText(maxBytes) + " limit"};
}

// Opens `path` for reading and makes sure it is a regular file within the limit; `size` is its size now.
Result<Fd> OpenRegular(const std::string& path, size_t maxBytes, size_t* size) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) {
        int err = errno;
        if (err == ENOENT || err == ENOTDIR) return Error{ErrorKind::Missing, path + " does not exist"};
        // A socket, or a device with nothing behind it, cannot be opened at all: name what it is.
        struct stat st {};
        if ((err == ENXIO || err == ENODEV) && ::stat(path.c_str(), &st) == 0)
            return posix::NotRegular(path, st.st_mode);
        return posix::FromErrno(err, ErrorKind::ReadFailed, "cannot open " + path);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return posix::FromErrno(errno, ErrorKind::ReadFailed, "cannot examine " + path);
    if (!S_ISREG(st.st_mode)) return posix::NotRegular(path, st.st_mode);
    if (uint64_t(st.st_size) > maxBytes) return TooLarge(path, maxBytes);
    // A regular file never blocks, but the reads below should not see EAGAIN from a lease either.
    int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    *size = size_t(st.st_size);
    return fd;
}

template <class Bytes>
Result<Bytes> ReadBounded(const std::string& path, size_t maxBytes) {
    size_t size = 0;
    Result<Fd> opened = OpenRegular(path, maxBytes, &size);
    if (!opened) return opened.error();
    const int fd = opened->get();
    // Room for one byte past what the file said it held, so that a file growing under us (or one that
    // reports no size, as some virtual files do) is read to its end or caught at the limit.
    Bytes bytes;
    bytes.resize(std::min(size, maxBytes) + 1);
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes) return TooLarge(path, maxBytes);
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return posix::FromErrno(errno, ErrorKind::ReadFailed, "cannot read " + path);
        if (n == 0) break;
        got += size_t(n);
    }
    if (got > maxBytes) return TooLarge(path, maxBytes);
    bytes.resize(got);
    return bytes;
}

}  // namespace

Result<std::vector<uint8_t>> ReadFile(const std::string& path, size_t maxBytes) {
    return ReadBounded<std::vector<uint8_t>>(path, maxBytes);
}

Result<std::string> ReadTextFile(const std::string& path, size_t maxBytes) {
    return ReadBounded<std::string>(path, maxBytes);
}

}  // namespace fileio
