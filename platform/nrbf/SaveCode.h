#pragma once
// A save as a line of text a player can copy to another device: "DRAGONEGG1:" then the save file's bytes in
// base64, then ":" and their CRC-32 in eight hex digits. Reading one checks everything (the version, the
// base64, the checksum and that the bytes decode as a save) before any of it is used.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

inline constexpr std::string_view kSaveCodePrefix = "DRAGONEGG1:";

uint32_t Crc32(const std::vector<uint8_t>& bytes);
std::string EncodeSaveCode(const std::vector<uint8_t>& saveBytes);

struct SaveCodeResult {
    std::optional<std::vector<uint8_t>> bytes;  // the save file's bytes, known to decode
    std::string error;                          // why not, in plain words
};
// Spaces and line breaks around or inside the code (a mail program's wrapping) are ignored.
SaveCodeResult DecodeSaveCode(std::string_view code);

}  // namespace nrbf
