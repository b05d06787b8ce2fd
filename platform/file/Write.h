#pragma once
// Durable whole-file writes. A write goes to a temporary file beside the target, is flushed to the disk,
// renamed over the target and the directory flushed, so a crash, a full disk or a killed process leaves
// either the old file or the new one, never a torn one; on any failure the temporary file is removed and
// the target is as it was.
//
// The temporary file has a name of its own for every write and is created exclusively without following
// links, so nothing planted in the directory (a symbolic link under a guessable name) can make a write
// land anywhere else. A target that is a symbolic link is written through: the temporary file goes beside
// the file the link leads to and replaces that file, so the link stays a link.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file/Read.h"
#include "platform/file/Result.h"

namespace fileio {

struct WriteOptions {
    // Permission bits for a new file (the process's umask applies); a replaced file keeps its own.
    mode_t mode = 0644;
    // Where the unpredictable part of a temporary name comes from; empty for the system's randomness.
    // Tests supply their own to plant files at the names a write will try.
    std::function<uint64_t()> nonce;
    // Whether the rename is flushed to the disk at once. A caller that writes another file in the same
    // directory just after, and flushes that, can spare the first flush: one flush covers both names.
    bool syncDirectory = true;
};

struct Written {
    std::string path;     // the file now holding the data: the link's final target when the name was a link
    std::string warning;  // the data is in place, but something around it deserves a line in the log
};

// The temporary name a write to `target` (a resolved, final path) uses for this nonce: "<target>.tmp-<hex>".
std::string TempName(const std::string& target, uint64_t nonce);

// The first half of a write: the new content complete and on the disk under a temporary name, the target
// not yet touched. Commit() puts it in place; a StagedWrite dropped without Commit() removes the temporary.
// This lets a caller do its own step in between, such as keeping the old file as a backup.
class StagedWrite {
public:
    StagedWrite(StagedWrite&& other) noexcept;
    StagedWrite& operator=(StagedWrite&& other) noexcept;
    StagedWrite(const StagedWrite&) = delete;
    StagedWrite& operator=(const StagedWrite&) = delete;
    ~StagedWrite();

    // The file that Commit() replaces (the final target of a link).
    const std::string& target() const { return target_; }
    // Whether a file was there to replace when the write was staged.
    bool replacesExisting() const { return replacesExisting_; }
    // Renames the temporary over the target and flushes the directory. Once only.
    Result<Written> Commit();

private:
    friend Result<StagedWrite> StageWrite(const std::string&, std::span<const uint8_t>, const WriteOptions&);
    StagedWrite() = default;
    void Discard();

    std::string temp_;
    std::string target_;
    std::string warning_;
    bool replacesExisting_ = false;
    bool syncDirectory_ = true;
};

// Errors: TooLarge (more than kMaxFileBytes; nothing is created), NotRegularFile (the target is a
// directory, a pipe, ...), DanglingLink, PermissionDenied, Missing (no such directory), WriteFailed.
Result<StagedWrite> StageWrite(const std::string& path, std::span<const uint8_t> bytes,
                               const WriteOptions& options = {});

// StageWrite and Commit in one.
Result<Written> WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                                    const WriteOptions& options = {});
Result<Written> WriteFileAtomically(const std::string& path, std::string_view text, const WriteOptions& options = {});

// Makes `target` hold what `source` holds now, replacing `target` atomically: a hard link to the same data
// where the filesystem allows one (nothing copied), else a bounded copy written as above. A link is a
// snapshot only because the writers here never change a file in place: each write brings a new file.
Result<Written> SnapshotFile(const std::string& source, const std::string& target, const WriteOptions& options = {});

// Flushes a directory's entries (a rename, a new name) to the disk.
Result<void> SyncDirectory(const std::string& directory);

// Whether `name` (a file name, no directory) has TempName's form: "<name>.tmp-" and 16 hexadecimal digits.
bool IsTempName(std::string_view name);

// Removes the temporary files that interrupted writes left in `directory` (a kill between a temporary file
// and its rename): the regular files whose names have TempName's form. Only for a caller that knows no
// write is under way there, such as the one holder of the directory's lock: another writer's temporary
// file would go from under it. The names removed; Missing or PermissionDenied when the directory cannot be
// read.
Result<std::vector<std::string>> RemoveLeftoverTemps(const std::string& directory);

}  // namespace fileio
