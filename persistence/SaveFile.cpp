#include "persistence/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::string Reason(int err) { return std::strerror(err); }

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Retries the short writes and interruptions a plain write() may give.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Writes `path` whole and makes it durable before anyone can rename it into place.
bool WriteDurably(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = "cannot create " + path + ": " + Reason(errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    if (!ok) *error = "cannot write " + path + ": " + Reason(errno);
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        *error = "cannot flush " + path + " to the disk: " + Reason(errno);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        *error = "cannot close " + path + ": " + Reason(errno);
    }
    if (!ok) ::unlink(path.c_str());
    return ok;
}

// Some filesystems (FAT on a memory card, a few FUSE mounts) have no hard links; the backup is then a copy.
bool CopyFile(const std::string& from, const std::string& to, std::string* error) {
    SaveFile::ReadResult r = SaveFile::Read(from);
    if (r.status != SaveFile::ReadStatus::Read) {
        *error = r.status == SaveFile::ReadStatus::Missing ? from + " vanished" : r.error;
        return false;
    }
    return WriteDurably(to, r.bytes, error);
}

bool SyncDirectory(const std::string& dir, std::string* error) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = "cannot open the directory " + dir + ": " + Reason(errno);
        return false;
    }
    // Filesystems that cannot sync a directory say EINVAL; their renames are as durable as they get.
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok) *error = "cannot flush the directory " + dir + " to the disk: " + Reason(errno);
    ::close(fd);
    return ok;
}

}  // namespace

bool SaveFile::Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

SaveFile::ReadResult SaveFile::Read(const std::string& path) {
    ReadResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        result.status = ReadStatus::Failed;
        result.error = "cannot open " + path + ": " + Reason(errno);
        return result;
    }
    result.status = ReadStatus::Failed;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        result.error = "cannot examine " + path + ": " + Reason(errno);
    } else if (!S_ISREG(st.st_mode)) {
        result.error = path + " is not a regular file";
    } else if (uint64_t(st.st_size) > kMaxBytes) {
        result.error = path + " holds " + std::to_string(st.st_size) + " bytes, more than the " +
                       std::to_string(kMaxBytes / (1024 * 1024)) + " MiB a save file can have";
    } else {
        // One byte more than allowed, so that a file growing under us is caught too.
        result.bytes.resize(size_t(st.st_size) + 1);
        size_t got = 0;
        while (got < result.bytes.size()) {
            ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result.error = "cannot read " + path + ": " + Reason(errno);
                break;
            }
            if (n == 0) break;
            got += size_t(n);
        }
        if (result.error.empty() && got > kMaxBytes) {
            result.error = path + " grew past " + std::to_string(kMaxBytes / (1024 * 1024)) + " MiB while read";
        } else if (result.error.empty()) {
            result.bytes.resize(got);
            result.status = ReadStatus::Read;
        }
    }
    ::close(fd);
    if (result.status != ReadStatus::Read) result.bytes.clear();
    return result;
}

// Makes "<name>.bak" the file about to be replaced. The new backup is prepared under another name and renamed
// over the old one, so there is always a backup and always a save file.
bool SaveFile::RefreshBackup(std::string* error) const {
    const std::string next = backupPath() + ".new";
    ::unlink(next.c_str());
    if (::link(path_.c_str(), next.c_str()) != 0) {
        int err = errno;
        bool noLinks = err == EPERM || err == EXDEV || err == ENOTSUP || err == EOPNOTSUPP || err == EMLINK;
        if (!noLinks) {
            *error = "cannot link " + path_ + " to " + next + ": " + Reason(err);
            return false;
        }
        if (!CopyFile(path_, next, error)) return false;
    }
    if (::rename(next.c_str(), backupPath().c_str()) != 0) {
        *error = "cannot rename " + next + " to " + backupPath() + ": " + Reason(errno);
        ::unlink(next.c_str());
        return false;
    }
    return true;
}

SaveFile::WriteResult SaveFile::Write(std::span<const uint8_t> bytes) const {
    WriteResult result;
    const std::string temp = tempPath();
    if (!WriteDurably(temp, bytes, &result.error)) return result;

    // A stale backup is better than no save: a failure here only costs the backup its freshness.
    std::string backupError;
    if (Exists(path_) && !RefreshBackup(&backupError))
        result.warning = "the backup was not refreshed (" + backupError + ")";

    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        result.error = "cannot rename " + temp + " to " + path_ + ": " + Reason(errno);
        result.warning.clear();
        ::unlink(temp.c_str());
        return result;
    }
    result.ok = true;
    std::string syncError;
    if (!SyncDirectory(DirectoryOf(path_), &syncError))
        result.warning += (result.warning.empty() ? "" : "; ") + syncError;
    return result;
}

std::string SaveFile::MoveAside(const std::string& path, const std::string& utcStamp, std::string* error) {
    const std::string base = path + ".corrupt-" + utcStamp;
    std::string target = base;
    for (int n = 2; Exists(target); ++n) target = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), target.c_str()) != 0) {
        *error = "cannot rename " + path + " to " + target + ": " + Reason(errno);
        return "";
    }
    std::string ignored;
    SyncDirectory(DirectoryOf(path), &ignored);
    return target;
}
