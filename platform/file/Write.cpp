#include "platform/file/Write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/file/Posix.h"

namespace fileio {
namespace {

using posix::Fd;

// Linux gives up on a chain of links at 40; so do we.
constexpr int kMaxLinkHops = 40;
// A name is taken only by something planted or left by a crash; a few fresh draws get past any of those.
constexpr int kTempAttempts = 16;

uint64_t SystemNonce() {
    uint64_t n = 0;
    if (::getrandom(&n, sizeof n, GRND_NONBLOCK) == ssize_t(sizeof n)) return n;
    // Without the system's randomness the name is still unique to this process and moment; creating the
    // file exclusively is what keeps a planted name from being used.
    static std::atomic<uint64_t> counter{0};
    uint64_t t = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    return (uint64_t(::getpid()) << 40) ^ t ^ (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull);
}

uint64_t NextNonce(const WriteOptions& options) { return options.nonce ? options.nonce() : SystemNonce(); }

struct Target {
    std::string path;  // the file to replace: `path` itself, or the end of its chain of links
    bool exists = false;
    mode_t permissions = 0;
    std::string warning;
};

std::string ReadLink(const std::string& link, int* err) {
    std::string text(256, '\0');
    for (;;) {
        ssize_t n = ::readlink(link.c_str(), text.data(), text.size());
        if (n < 0) {
            *err = errno;
            return "";
        }
        if (size_t(n) < text.size()) {
            text.resize(size_t(n));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

// Where a write to `path` has to go. Follows a chain of symbolic links to its end, so that the link the
// player made stays and the file it leads to is replaced; refuses what a file cannot be renamed over.
Result<Target> Resolve(const std::string& path) {
    std::string current = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            int err = errno;
            if (err != ENOENT) return posix::FromErrno(err, ErrorKind::WriteFailed, "cannot examine " + current);
            if (hops == 0) return Target{path, false, 0, ""};
            // A link to nothing: the player's link is kept, the file it names is created, if it can be.
            struct stat dir {};
            std::string where = posix::DirectoryOf(current);
            if (::stat(where.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode))
                return Error{ErrorKind::DanglingLink, path + " is a symbolic link to " + current +
                                                          ", whose directory does not exist; nothing was written"};
            return Target{
                current, false, 0,
                path + " is a symbolic link to " + current + ", which did not exist; the file was created there"};
        }
        if (S_ISLNK(st.st_mode)) {
            if (hops == kMaxLinkHops)
                return Error{ErrorKind::WriteFailed,
                             path + " leads through too many symbolic links; nothing was written"};
            int err = 0;
            std::string next = ReadLink(current, &err);
            if (err != 0) return posix::FromErrno(err, ErrorKind::WriteFailed, "cannot read the link " + current);
            current = !next.empty() && next.front() == '/' ? next : posix::DirectoryOf(current) + "/" + next;
            continue;
        }
        if (!S_ISREG(st.st_mode)) {
            Error e = posix::NotRegular(current, st.st_mode);
            e.message += "; nothing was written";
            return e;
        }
        return Target{current, true, mode_t(st.st_mode & 07777), ""};
    }
}

std::string Joined(std::string a, const std::string& b) {
    if (a.empty()) return b;
    if (!b.empty()) a += "; " + b;
    return a;
}

// Creates a temporary file beside `target` under a name nobody else has, never through a link.
Result<Fd> CreateTemp(const std::string& target, const WriteOptions& options, std::string* temp) {
    int err = 0;
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        *temp = TempName(target, NextNonce(options));
        Fd fd(::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, options.mode));
        if (fd.valid()) return fd;
        err = errno;
        if (err != EEXIST) break;
    }
    temp->clear();
    return posix::FromErrno(err, ErrorKind::WriteFailed, "cannot create a temporary file beside " + target);
}

// Renames `temp` over `target` and flushes the directory; `temp` is gone either way.
Result<Written> PutInPlace(const std::string& temp, const std::string& target, std::string warning, bool sync) {
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        Error e = posix::FromErrno(errno, ErrorKind::WriteFailed, "cannot replace " + target);
        ::unlink(temp.c_str());
        return e;
    }
    // A rename between two names of one file (a snapshot of the file the target already is) succeeds and
    // does nothing: the temporary name, ours alone, would stay behind.
    struct stat st {};
    if (::lstat(temp.c_str(), &st) == 0) ::unlink(temp.c_str());
    if (!sync) return Written{target, std::move(warning)};
    Result<void> synced = SyncDirectory(posix::DirectoryOf(target));
    return Written{target, Joined(std::move(warning), synced ? "" : synced.message())};
}

}  // namespace

std::string TempName(const std::string& target, uint64_t nonce) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(nonce));
    return target + ".tmp-" + hex;
}

StagedWrite::StagedWrite(StagedWrite&& other) noexcept
    : temp_(std::move(other.temp_)),
      target_(std::move(other.target_)),
      warning_(std::move(other.warning_)),
      replacesExisting_(other.replacesExisting_),
      syncDirectory_(other.syncDirectory_) {
    other.temp_.clear();
}

StagedWrite& StagedWrite::operator=(StagedWrite&& other) noexcept {
    if (this != &other) {
        Discard();
        temp_ = std::move(other.temp_);
        target_ = std::move(other.target_);
        warning_ = std::move(other.warning_);
        replacesExisting_ = other.replacesExisting_;
        syncDirectory_ = other.syncDirectory_;
        other.temp_.clear();
    }
    return *this;
}

StagedWrite::~StagedWrite() { Discard(); }

void StagedWrite::Discard() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

Result<Written> StagedWrite::Commit() {
    if (temp_.empty()) return Error{ErrorKind::WriteFailed, "the write to " + target_ + " was already finished"};
    std::string temp = std::move(temp_);
    temp_.clear();
    return PutInPlace(temp, target_, warning_, syncDirectory_);
}

Result<StagedWrite> StageWrite(const std::string& path, std::span<const uint8_t> bytes, const WriteOptions& options) {
    if (bytes.size() > kMaxFileBytes)
        return Error{ErrorKind::TooLarge, path + " would hold " + std::to_string(bytes.size()) +
                                              " bytes, more than the " + posix::SizeText(kMaxFileBytes) +
                                              " limit; it was not written"};
    Result<Target> target = Resolve(path);
    if (!target) return target.error();

    StagedWrite staged;
    staged.target_ = target->path;
    staged.warning_ = target->warning;
    staged.replacesExisting_ = target->exists;
    staged.syncDirectory_ = options.syncDirectory;
    Result<Fd> file = CreateTemp(target->path, options, &staged.temp_);
    if (!file) return file.error();
    Fd& fd = file.value();
    // A player who made the file private keeps it private.
    if (target->exists) ::fchmod(fd.get(), target->permissions);
    const std::string& temp = staged.temp_;
    if (!posix::WriteAll(fd.get(), bytes.data(), bytes.size()))
        return posix::FromErrno(errno, ErrorKind::WriteFailed, "cannot write " + temp);
    // Flushed before the rename, or a crash could put an empty file in place of the old one.
    if (::fsync(fd.get()) != 0)
        return posix::FromErrno(errno, ErrorKind::WriteFailed, "cannot flush " + temp + " to the disk");
    if (!fd.Close()) return posix::FromErrno(errno, ErrorKind::WriteFailed, "cannot close " + temp);
    return staged;
}

Result<Written> WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                                    const WriteOptions& options) {
    Result<StagedWrite> staged = StageWrite(path, bytes, options);
    if (!staged) return staged.error();
    return staged->Commit();
}

Result<Written> WriteFileAtomically(const std::string& path, std::string_view text, const WriteOptions& options) {
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return WriteFileAtomically(path, bytes, options);
}

Result<Written> SnapshotFile(const std::string& source, const std::string& target, const WriteOptions& options) {
    Result<Target> resolved = Resolve(target);
    if (!resolved) return resolved.error();
    int err = 0;
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        std::string temp = TempName(resolved->path, NextNonce(options));
        // link() never follows or replaces what is at the new name; the source is followed to its file.
        if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return PutInPlace(temp, resolved->path, resolved->warning, options.syncDirectory);
        err = errno;
        if (err != EEXIST) break;
    }
    // Some filesystems (FAT on a memory card, a few FUSE mounts) have no hard links; the snapshot is then a
    // copy. So is one across filesystems, when the target is a link to elsewhere.
    bool noLinks = err == EPERM || err == EXDEV || err == ENOTSUP || err == EOPNOTSUPP || err == EMLINK;
    if (!noLinks) {
        if (err == ENOENT) return Error{ErrorKind::Missing, "cannot copy " + source + ": it does not exist"};
        return posix::FromErrno(err, ErrorKind::WriteFailed, "cannot link " + source + " to " + resolved->path);
    }
    Result<std::vector<uint8_t>> bytes = ReadFile(source);
    if (!bytes) return bytes.error();
    Result<Written> written = WriteFileAtomically(resolved->path, bytes.value(), options);
    if (written) written->warning = Joined(resolved->warning, written->warning);
    return written;
}

Result<void> SyncDirectory(const std::string& directory) {
    Fd fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return posix::FromErrno(errno, ErrorKind::WriteFailed, "cannot open the directory " + directory);
    // Filesystems that cannot sync a directory say EINVAL; their renames are as durable as they get.
    if (::fsync(fd.get()) != 0 && errno != EINVAL)
        return posix::FromErrno(errno, ErrorKind::WriteFailed,
                                "cannot flush the directory " + directory + " to the disk");
    return {};
}

bool IsTempName(std::string_view name) {
    constexpr std::string_view kMark = ".tmp-";
    constexpr size_t kDigits = 16;
    if (name.size() <= kMark.size() + kDigits) return false;  // a name of its own before the mark
    const std::string_view tail = name.substr(name.size() - kDigits - kMark.size());
    if (tail.substr(0, kMark.size()) != kMark) return false;
    for (char c : tail.substr(kMark.size()))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

Result<std::vector<std::string>> RemoveLeftoverTemps(const std::string& directory) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), &::closedir);
    if (!dir) return posix::FromErrno(errno, ErrorKind::ReadFailed, "cannot list " + directory);
    std::vector<std::string> removed;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!IsTempName(entry->d_name)) continue;
        const std::string path = directory + "/" + entry->d_name;
        struct stat st {};
        // Not followed: a link of that name is not ours to remove, whatever it leads to.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) removed.push_back(entry->d_name);
    }
    return removed;
}

}  // namespace fileio
