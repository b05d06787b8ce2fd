#pragma once
// Reads the stream's little-endian fields from untrusted bytes. Every read is checked against the bytes
// left; a failed check throws a ReadFailure, which the reader's entry point turns into its error result.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace nrbf {

struct ReadFailure {
    std::string message;
    size_t offset;
};

// Renders untrusted text for a one-line message: quoted, cut short, control and non-ASCII bytes as \xNN.
std::string Quote(std::string_view text);

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Offset() const { return pos_; }
    size_t Remaining() const { return bytes_.size() - pos_; }
    size_t Size() const { return bytes_.size(); }

    [[noreturn]] static void Fail(size_t offset, std::string message) { throw ReadFailure{std::move(message), offset}; }

    uint8_t Byte(std::string_view what) {
        Need(1, what);
        return bytes_[pos_++];
    }
    int32_t Int32(std::string_view what) { return static_cast<int32_t>(Little<uint32_t>(what)); }
    int64_t Int64(std::string_view what) { return static_cast<int64_t>(Little<uint64_t>(what)); }
    float Single(std::string_view what) { return std::bit_cast<float>(Little<uint32_t>(what)); }

    // A length-prefixed string, as raw bytes. The length must be minimally encoded and fit in the bytes left.
    std::string_view Text(std::string_view what);

    // As Text, for a value the store keeps: it must also be valid UTF-8.
    std::string_view Utf8Text(std::string_view what);

private:
    void Need(size_t count, std::string_view what) const {
        if (Remaining() < count) [[unlikely]]
            FailShort(count, what);
    }
    [[noreturn, gnu::cold, gnu::noinline]] void FailShort(size_t count, std::string_view what) const;

    template <class U>
    U Little(std::string_view what) {
        static_assert(std::endian::native == std::endian::little, "the stream is little-endian");
        Need(sizeof(U), what);
        U value;
        std::memcpy(&value, bytes_.data() + pos_, sizeof(U));
        pos_ += sizeof(U);
        return value;
    }

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

}  // namespace nrbf
