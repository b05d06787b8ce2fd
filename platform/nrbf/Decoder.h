#pragma once
// Reads the save file. The file is untrusted: anything but the one shape the store's record is written in
// ends the read with a message saying what was wrong and where.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/nrbf/SaveData.h"

namespace nrbf {

struct DecodeError {
    std::string message;
    size_t offset = 0;  // the byte of the file where the fault lies

    // "at byte OFFSET: MESSAGE"
    std::string ToString() const;
};

struct DecodeResult {
    SaveData data;  // empty when the read failed
    std::optional<DecodeError> error;

    bool ok() const { return !error.has_value(); }
};

DecodeResult Decode(std::span<const uint8_t> bytes);

}  // namespace nrbf
