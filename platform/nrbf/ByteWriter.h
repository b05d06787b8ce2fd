#pragma once
// Appends the stream's little-endian fields to a byte vector.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/nrbf/Format.h"

namespace nrbf {

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void Byte(uint8_t value) { out_.push_back(value); }
    void Record(RecordKind kind) { Byte(static_cast<uint8_t>(kind)); }
    void Type(BinaryType type) { Byte(static_cast<uint8_t>(type)); }
    void Primitive(PrimitiveType type) { Byte(static_cast<uint8_t>(type)); }
    void Int32(int32_t value) { Little(static_cast<uint32_t>(value)); }
    void Int64(int64_t value) { Little(static_cast<uint64_t>(value)); }
    void Single(float value) { Little(std::bit_cast<uint32_t>(value)); }
    void Bool(bool value) { Byte(value ? 1 : 0); }

    // A length-prefixed string: the byte count in 7-bit groups, low group first, then the UTF-8 bytes.
    void Text(std::string_view text) {
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            Byte(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<uint8_t>(length));
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
        out_.insert(out_.end(), bytes, bytes + text.size());
    }

private:
    template <class U>
    void Little(U value) {
        static_assert(std::endian::native == std::endian::little, "the stream is little-endian");
        size_t at = out_.size();
        out_.resize(at + sizeof(U));
        std::memcpy(out_.data() + at, &value, sizeof(U));
    }

    std::vector<uint8_t>& out_;
};

}  // namespace nrbf
