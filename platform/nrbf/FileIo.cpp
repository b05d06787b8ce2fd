/*
 * Reads a whole file into memory under a size limit, and replaces a file by way of a temporary
 * one. Both report failure as a text and success as an empty optional, and the descriptors close
 * themselves on early returns. In a write the order counts: the data is flushed before the rename
 * makes it visible, and the directory is synced after.
 */
#include "platform/nrbf/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/nrbf/FileHandle.h"

namespace nrbf {
namespace {

std::string Why(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal arrived before anything was written; the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        // A write that takes no bytes sets no error, so one is supplied for the caller's message.
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

std::optional<std::string> SyncDirectory(const std::string& directory) {
    FileHandle dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return Why("cannot open directory " + directory);
    if (::fsync(dir.get()) != 0) return Why("cannot sync directory " + directory);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return Why("cannot open " + path);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return Why("cannot read " + path);
    if (!S_ISREG(info.st_mode)) return path + " is not a regular file";
    if (static_cast<uint64_t>(info.st_size) > kMaxFileBytes) {
        return path + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    }
    // Failures above leave `bytes` untouched; a read error below leaves it resized and perhaps
    // partly filled.
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Why("cannot read " + path);
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    // The file may have shrunk while it was read; what was read is what it holds.
    bytes.resize(done);
    return std::nullopt;
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    std::filesystem::path target(path);
    // A bare file name has no parent path, and the directory to sync is then the current one.
    std::string directory = target.has_parent_path() ? target.parent_path().string() : ".";
    std::string temp = path + ".tmp-XXXXXX";
    FileHandle file(::mkstemp(temp.data()));
    if (file.get() < 0) return Why("cannot create a temporary file beside " + path);
    auto fail = [&](const std::string& what) {
        // The reason is taken first, because `unlink` may overwrite `errno`.
        std::string why = Why(what);
        ::unlink(temp.c_str());
        return why;
    };
    // mkstemp makes the file private to its owner; a save file is as readable as any other of the user's.
    if (::fchmod(file.get(), 0644) != 0) return fail("cannot set the mode of " + temp);
    if (!WriteAll(file.get(), bytes)) return fail("cannot write " + temp);
    if (::fsync(file.get()) != 0) return fail("cannot flush " + temp);
    // The descriptor is given up even if closing fails, so the destructor does not close it a
    // second time.
    if (!file.Close()) return fail("cannot close " + temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace " + path);
    return SyncDirectory(directory);
}

}  // namespace nrbf
