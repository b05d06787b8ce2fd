#pragma once
// The save file on disk. A write replaces the file whole through a temporary file and a rename, so a crash,
// a full disk or a killed process leaves either the old file or the new one, never a torn one; the file it
// replaces is kept as "<name>.bak". A read is bounded, because the file is whatever the disk hands back.
// A save file that is a symbolic link is written through, so the link the player made stays.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/file/Read.h"

class SaveFile {
public:
    // No save of this game comes near this; anything larger is not a save file. The save tool uses it too.
    static constexpr size_t kMaxBytes = fileio::kMaxFileBytes;

    // Denied: the file is there but this user may not open it. Nobody has seen what it holds, so it is
    // neither damaged nor safe to replace.
    enum class ReadStatus { Missing, Read, Denied, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::vector<uint8_t> bytes;
        std::string error;  // why the read failed, in plain words
    };

    struct WriteResult {
        bool ok = false;
        std::string error;    // why nothing was replaced
        std::string warning;  // the new file is in place, but something around it went wrong
    };

    explicit SaveFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    std::string backupPath() const { return path_ + ".bak"; }

    static ReadResult Read(const std::string& path);
    static bool Exists(const std::string& path);

    // Until it returns, the file at path() is the previous one, untouched; a failure leaves it so, and so
    // does a save larger than kMaxBytes. The previous file becomes the backup unless `refreshBackup` is
    // false (a backup that could not be read is not replaced).
    WriteResult Write(std::span<const uint8_t> bytes, bool refreshBackup = true) const;

    // Makes the backup a copy of the save file as it is now; "" when done, else why not.
    std::string ReplaceBackup() const;

    // Renames `path` to path + ".corrupt-" + utcStamp (with "-2", "-3", ... when that name is taken), so that
    // no later save can overwrite it. Returns the new name, or "" with `error` set.
    static std::string MoveAside(const std::string& path, const std::string& utcStamp, std::string* error);

private:
    std::string path_;
};
