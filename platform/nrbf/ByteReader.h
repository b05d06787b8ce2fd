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

    [[gnu::always_inline]] uint8_t Byte(std::string_view what) {
        Need(1, what);
        return bytes_[pos_++];
    }
    [[gnu::always_inline]] int32_t Int32(std::string_view what) { return static_cast<int32_t>(Little<uint32_t>(what)); }
    [[gnu::always_inline]] int64_t Int64(std::string_view what) { return static_cast<int64_t>(Little<uint64_t>(what)); }
    [[gnu::always_inline]] float Single(std::string_view what) { return std::bit_cast<float>(Little<uint32_t>(what)); }

    // A length-prefixed string, as raw bytes. The length must be minimally encoded and fit in the bytes left.
    // Names and keys are short, so their one-byte length is read here and anything else out of line.
    // The stream's class names take two length bytes, and are read here too.
    std::string_view Text(std::string_view what) {
        const size_t left = Remaining();
        const uint8_t* at = bytes_.data() + pos_;
        if (left >= 1 && at[0] < 0x80 && at[0] < left) [[likely]]
            return Take(1, at[0]);
        if (left >= 2 && at[0] >= 0x80 && at[1] < 0x80 && at[1] != 0) {
            const size_t length = (at[0] & 0x7Fu) | (size_t(at[1]) << 7);
            if (length <= left - 2) return Take(2, length);
        }
        return LongText(what);
    }

    // As Text, for a value the store keeps: it must also be valid UTF-8. The check runs over the bytes once,
    // eight at a time while they are ASCII, and looks at sequences only where one starts.
    std::string_view Utf8Text(std::string_view what) {
        const size_t start = pos_;
        const std::string_view text = Text(what);
        if (!IsAscii(text)) CheckUtf8(start, text, what);
        return text;
    }

    // Steps over `expected` when the next bytes are exactly it; otherwise reads nothing.
    bool SkipIfNext(std::string_view expected) {
        if (Remaining() < expected.size() || std::memcmp(bytes_.data() + pos_, expected.data(), expected.size()) != 0)
            return false;
        pos_ += expected.size();
        return true;
    }

private:
    [[gnu::always_inline]] void Need(size_t count, std::string_view what) const {
        if (Remaining() < count) [[unlikely]]
            FailShort(count, what);
    }
    [[noreturn, gnu::cold, gnu::noinline]] void FailShort(size_t count, std::string_view what) const;
    std::string_view LongText(std::string_view what);
    static void CheckUtf8(size_t start, std::string_view text, std::string_view what);

    static bool IsAscii(std::string_view text) {
        size_t i = 0;
        uint64_t high = 0;
        for (; i + 8 <= text.size(); i += 8) {
            uint64_t word;
            std::memcpy(&word, text.data() + i, sizeof word);
            high |= word;
        }
        for (; i < text.size(); ++i) high |= static_cast<uint8_t>(text[i]);
        return (high & 0x8080808080808080ull) == 0;
    }

    std::string_view Take(size_t prefix, size_t length) {
        std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_ + prefix), length);
        pos_ += prefix + length;
        return text;
    }

    template <class U>
    [[gnu::always_inline]] U Little(std::string_view what) {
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
