/*
 * Turns system error codes, file modes and sizes into the errors and wording the file module
 * reports, splits paths, and writes whole buffers. Callers hand errno to FromErrno() as an
 * argument, so it must be saved before any other call that could overwrite it.
 */
#include "platform/file/Posix.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace fileio {

const char* KindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Missing:
            return "Missing";
        case ErrorKind::PermissionDenied:
            return "PermissionDenied";
        case ErrorKind::NotRegularFile:
            return "NotRegularFile";
        case ErrorKind::TooLarge:
            return "TooLarge";
        case ErrorKind::ReadFailed:
            return "ReadFailed";
        case ErrorKind::WriteFailed:
            return "WriteFailed";
        case ErrorKind::DanglingLink:
            return "DanglingLink";
        case ErrorKind::InUse:
            return "InUse";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new kind is left out.
    return "Unknown";
}

namespace posix {

std::string Reason(int err) {
    std::string text = std::strerror(err);
    // tolower() is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    if (!text.empty()) text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

Error FromErrno(int err, ErrorKind otherwise, const std::string& doing) {
    ErrorKind kind = otherwise;
    // These checks override the caller's kind: ENOTDIR counts as missing because a component on
    // the way is not a directory.
    if (err == ENOENT || err == ENOTDIR) kind = ErrorKind::Missing;
    if (err == EACCES || err == EPERM) kind = ErrorKind::PermissionDenied;
    return {kind, doing + ": " + Reason(err)};
}

std::string TypeName(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISREG(mode)) return "a regular file";
    return "of an unknown type";
}

Error NotRegular(const std::string& path, mode_t mode) {
    return {ErrorKind::NotRegularFile, path + " is not a regular file (it is " + TypeName(mode) + ")"};
}

std::string SizeText(uint64_t bytes) {
    // A larger unit is used only when it divides exactly, so nothing is rounded: 1572864 gives
    // "1536 KiB" rather than 1.5 MiB, and 1500 gives "1500 bytes".
    if (bytes >= (uint64_t(1) << 20) && bytes % (uint64_t(1) << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // "/save" gives "/", since cutting at the slash would leave an empty string; "a/b" gives "a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    size_t slash = path.rfind('/');
    // A path ending in a slash gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Each pass moves on by what was accepted: if 4 of 10 bytes go out, the next write offers the
// remaining 6. On failure the earlier bytes stay written, so the caller must allow for a partial
// result. A size of zero succeeds without calling write().
bool WriteAll(int fd, const void* data, size_t size) {
    auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;  // no progress and no reason: do not spin
        if (n <= 0) return false;
        bytes += n;
        size -= size_t(n);
    }
    return true;
}

}  // namespace posix
}  // namespace fileio
