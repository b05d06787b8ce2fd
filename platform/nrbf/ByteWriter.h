#pragma once
// Appends the stream's little-endian fields to a byte vector.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/nrbf/Format.h"

namespace nrbf {

// Fields are written straight into the vector's storage: it is opened out to its reserved capacity at the
// start (and doubled should that run out) and cut back to what was written at the end, so that a field
// costs a store rather than a checked push.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out), size_(out.size()) { out_.resize(out_.capacity()); }
    ~ByteWriter() { out_.resize(size_); }
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    // Inlined: out of line, the calls cost more than the stores they make.
    [[gnu::always_inline]] void Byte(uint8_t value) { *Room(1) = value, ++size_; }
    [[gnu::always_inline]] void Record(RecordKind kind) { Byte(static_cast<uint8_t>(kind)); }
    [[gnu::always_inline]] void Type(BinaryType type) { Byte(static_cast<uint8_t>(type)); }
    [[gnu::always_inline]] void Primitive(PrimitiveType type) { Byte(static_cast<uint8_t>(type)); }
    [[gnu::always_inline]] void Int32(int32_t value) { Little(static_cast<uint32_t>(value)); }
    [[gnu::always_inline]] void Int64(int64_t value) { Little(static_cast<uint64_t>(value)); }
    [[gnu::always_inline]] void Single(float value) { Little(std::bit_cast<uint32_t>(value)); }
    [[gnu::always_inline]] void Bool(bool value) { Byte(value ? 1 : 0); }

    // A length-prefixed string: the byte count in 7-bit groups, low group first, then the UTF-8 bytes.
    void Text(std::string_view text) {
        uint8_t* at = Room(5 + text.size());
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            *at++ = static_cast<uint8_t>(length | 0x80);
            length >>= 7;
        }
        *at++ = static_cast<uint8_t>(length);
        std::memcpy(at, text.data(), text.size());
        size_ = static_cast<size_t>(at + text.size() - out_.data());
    }

    // Bytes as they stand, such as a member list laid out once.
    void Bytes(std::string_view bytes) {
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        size_ += bytes.size();
    }

private:
    [[gnu::always_inline]] uint8_t* Room(size_t count) {
        if (out_.size() - size_ < count) [[unlikely]]
            Grow(count);
        return out_.data() + size_;
    }
    [[gnu::cold, gnu::noinline]] void Grow(size_t count) { out_.resize(std::max(out_.size() * 2, size_ + count)); }

    template <class U>
    [[gnu::always_inline]] void Little(U value) {
        static_assert(std::endian::native == std::endian::little, "the stream is little-endian");
        std::memcpy(Room(sizeof(U)), &value, sizeof(U));
        size_ += sizeof(U);
    }

    std::vector<uint8_t>& out_;
    size_t size_;  // bytes written; the vector's own size is its room
};

}  // namespace nrbf
