#pragma once
// One process at a time over a data directory. Two copies of the game over the same files would each save
// over the other's progress; the second copy asks first and stops. The lock is an advisory lock on a file
// in the directory, held through an open descriptor, so the system releases it when the holder exits,
// however it exits: there is never a stale lock to clear by hand.
#include <string>

#include "platform/file/Posix.h"
#include "platform/file/Result.h"

namespace app {

// The file in the directory that carries the lock; it holds the holder's process id, for the message.
inline constexpr const char* kLockFileName = ".lock";

class DirLock {
public:
    DirLock(DirLock&&) noexcept = default;
    DirLock& operator=(DirLock&&) noexcept = default;

    const std::string& directory() const { return directory_; }

private:
    friend fileio::Result<DirLock> TryLock(const std::string& directory);
    DirLock(fileio::posix::Fd fd, std::string directory) : fd_(std::move(fd)), directory_(std::move(directory)) {}

    fileio::posix::Fd fd_;  // the lock lives as long as this descriptor
    std::string directory_;
};

// Takes the directory's lock without waiting. Errors: InUse (another open of the lock file holds it, in
// this process or another; the message names the directory and, when known, the holder's process id),
// Missing, PermissionDenied, NotRegularFile (the lock file's name is taken by something else), WriteFailed.
fileio::Result<DirLock> TryLock(const std::string& directory);

}  // namespace app
