#pragma once
// Names of the stream's codes, for error messages.
#include <cstdint>
#include <string>

namespace nrbf {

// "a ClassWithId record", or "an unknown record (kind 0x2A)".
std::string RecordName(uint8_t kind);
// "SystemClass", or "unknown type 9".
std::string BinaryTypeName(uint8_t type);
// "Int32", or "unknown primitive 4".
std::string PrimitiveName(uint8_t type);

}  // namespace nrbf
