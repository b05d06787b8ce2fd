#pragma once
// The save file on disk. A write replaces the file whole through a temporary file and a rename, so a crash,
// a full disk or a killed process leaves either the old file or the new one, never a torn one; the file it
// replaces is kept as "<name>.bak". A read is bounded, because the file is whatever the disk hands back.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class SaveFile {
public:
    // No save of this game comes near this; anything larger is not a save file.
    static constexpr size_t kMaxBytes = size_t(16) * 1024 * 1024;

    enum class ReadStatus { Missing, Read, Failed };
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
    std::string tempPath() const { return path_ + ".tmp"; }

    static ReadResult Read(const std::string& path);
    static bool Exists(const std::string& path);

    // Until it returns, the file at path() is the previous one, untouched; a failure leaves it so.
    WriteResult Write(std::span<const uint8_t> bytes) const;

    // Renames `path` to path + ".corrupt-" + utcStamp (with "-2", "-3", ... when that name is taken), so that
    // no later save can overwrite it. Returns the new name, or "" with `error` set.
    static std::string MoveAside(const std::string& path, const std::string& utcStamp, std::string* error);

private:
    bool RefreshBackup(std::string* error) const;

    std::string path_;
};
