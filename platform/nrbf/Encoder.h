#pragma once
// Writes the save file: the same bytes the platform's own serializer writes for the store's record.
#include <cstdint>
#include <vector>

#include "platform/nrbf/SaveData.h"

namespace nrbf {

// Keys and string values must be valid UTF-8; they are written as they are.
std::vector<uint8_t> Encode(const SaveData& data);

}  // namespace nrbf
