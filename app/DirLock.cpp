#include "app/DirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace app {
namespace {

// The process id the holder wrote, or "" when there is none to read.
std::string HolderOf(int fd) {
    char text[24] = {};
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return "";
    char* end = nullptr;
    long pid = std::strtol(text, &end, 10);
    return pid > 0 && (*end == '\n' || *end == '\0') ? std::to_string(pid) : "";
}

}  // namespace

fileio::Result<DirLock> TryLock(const std::string& directory) {
    const std::string path =
        (directory.empty() || directory.back() == '/' ? directory : directory + "/") + kLockFileName;
    // flock() and not fcntl(): an fcntl lock belongs to the process, so a second open in the same process
    // would take it again and drop it on any close; a flock lock belongs to the open file, like a copy does.
    fileio::posix::Fd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644));
    if (!fd.valid()) {
        if (errno == ELOOP)
            return fileio::Error{fileio::ErrorKind::NotRegularFile,
                                 path + " is a symbolic link; the lock file cannot be one"};
        return fileio::posix::FromErrno(errno, fileio::ErrorKind::WriteFailed, "cannot open the lock file " + path);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return fileio::posix::FromErrno(errno, fileio::ErrorKind::WriteFailed, "cannot examine " + path);
    if (!S_ISREG(st.st_mode)) return fileio::posix::NotRegular(path, st.st_mode);
    int locked;
    do locked = ::flock(fd.get(), LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        if (errno != EWOULDBLOCK)
            return fileio::posix::FromErrno(errno, fileio::ErrorKind::WriteFailed, "cannot lock " + path);
        std::string holder = HolderOf(fd.get());
        return fileio::Error{fileio::ErrorKind::InUse, "the directory " + directory + " is in use by " +
                                                           (holder.empty() ? "another process" : "process " + holder)};
    }
    // Only the holder writes the file, and only after it holds the lock.
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd.get(), 0) == 0) {
        ssize_t ignored = ::pwrite(fd.get(), pid.data(), pid.size(), 0);
        (void)ignored;
    }
    return DirLock(std::move(fd), directory);
}

}  // namespace app
