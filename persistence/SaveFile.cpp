#include "persistence/SaveFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file/Write.h"

namespace {

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LimitText() { return "the " + std::to_string(SaveFile::kMaxBytes >> 20) + " MiB a save file can have"; }

std::string Joined(std::string a, const std::string& b) {
    if (a.empty()) return b;
    if (!b.empty()) a += "; " + b;
    return a;
}

}  // namespace

bool SaveFile::Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

SaveFile::ReadResult SaveFile::Read(const std::string& path) {
    ReadResult result;
    fileio::Result<std::vector<uint8_t>> read = fileio::ReadFile(path, kMaxBytes);
    if (read) {
        result.status = ReadStatus::Read;
        result.bytes = std::move(read).value();
        return result;
    }
    switch (read.kind()) {
        case fileio::ErrorKind::Missing:
            return result;
        case fileio::ErrorKind::PermissionDenied:
            result.status = ReadStatus::Denied;
            break;
        default:
            result.status = ReadStatus::Failed;
            break;
    }
    result.error =
        read.kind() == fileio::ErrorKind::TooLarge ? path + " holds more than " + LimitText() : read.message();
    return result;
}

SaveFile::WriteResult SaveFile::Write(std::span<const uint8_t> bytes, bool refreshBackup) const {
    WriteResult result;
    if (bytes.size() > kMaxBytes) {
        result.error = "the save would hold " + std::to_string(bytes.size()) + " bytes, more than " + LimitText();
        return result;
    }
    // The new file is complete and on the disk before the old one is touched.
    fileio::Result<fileio::StagedWrite> staged = fileio::StageWrite(path_, bytes);
    if (!staged) {
        result.error = staged.message();
        return result;
    }

    // A stale backup is better than no save: a failure here only costs the backup its freshness. The
    // backup is a second name for the file about to be replaced, which the rename below never changes.
    // In the save's own directory, the flush after that rename covers the backup's new name too.
    std::string warning;
    if (refreshBackup && staged->replacesExisting()) {
        fileio::WriteOptions once;
        once.syncDirectory = DirectoryOf(staged->target()) != DirectoryOf(backupPath());
        fileio::Result<fileio::Written> backup = fileio::SnapshotFile(staged->target(), backupPath(), once);
        warning = backup ? backup->warning : "the backup was not refreshed (" + backup.message() + ")";
    }

    fileio::Result<fileio::Written> written = staged->Commit();
    if (!written) {
        result.error = written.message();
        return result;
    }
    result.ok = true;
    result.warning = Joined(warning, written->warning);
    return result;
}

std::string SaveFile::ReplaceBackup() const {
    fileio::Result<fileio::Written> copied = fileio::SnapshotFile(path_, backupPath());
    return copied ? "" : copied.message();
}

std::string SaveFile::MoveAside(const std::string& path, const std::string& utcStamp, std::string* error) {
    const std::string base = path + ".corrupt-" + utcStamp;
    std::string target = base;
    for (int n = 2; Exists(target); ++n) target = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), target.c_str()) != 0) {
        *error = "cannot rename " + path + " to " + target + ": " + std::strerror(errno);
        return "";
    }
    fileio::Result<void> ignored = fileio::SyncDirectory(DirectoryOf(path));
    (void)ignored;
    return target;
}
