/*
 * Holds the slower paths of reading: wording failures, and decoding string lengths that the inline
 * code in Text does not accept. Text leaves the position at the first length byte when it hands
 * over to LongText, which reads the whole length again. Failures go out through Fail, which
 * throws, so no caller has to test a result.
 */
#include "platform/nrbf/ByteReader.h"

#include <cstdio>

#include "platform/nrbf/Utf8.h"

namespace nrbf {
namespace {

// Longer texts are cut in messages; the stream's own names, up to about 250 bytes, are shown whole.
constexpr size_t kQuotedBytes = 300;
// A 32-bit length takes at most five 7-bit groups.
constexpr int kMaxLengthGroups = 5;

}  // namespace

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (size_t i = 0; i < text.size() && i < kQuotedBytes; ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The quote and the backslash are escaped as well, so that a text holding them cannot be
        // mistaken for the end of the quoted part or for an escape.
        if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            quoted += escaped;
        } else {
            quoted += static_cast<char>(byte);
        }
    }
    if (text.size() > kQuotedBytes) quoted += "...";
    return quoted + "\"";
}

void ByteReader::FailShort(size_t count, std::string_view what) const {
    Fail(pos_, "the file ends inside " + std::string(what) + " (" + std::to_string(count) + " bytes needed, " +
                   std::to_string(Remaining()) + " left)");
}

std::string_view ByteReader::LongText(std::string_view what) {
    size_t start = pos_;
    uint64_t length = 0;
    for (int group = 0;; ++group) {
        if (group == kMaxLengthGroups) Fail(start, "the length of " + std::string(what) + " runs past five bytes");
        uint8_t byte = Byte(what);
        // The bytes 0x80 0x02 give 0 | 2 << 7 = 256. Five groups can carry 35 bits, hence the
        // 64-bit total, which is held to INT32_MAX below.
        length |= static_cast<uint64_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) {
            // 0x85 0x00 would mean 5 just as 0x05 does; each length has one accepted form.
            if (byte == 0 && group > 0)
                Fail(start, "the length of " + std::string(what) + " has a needless zero group");
            break;
        }
    }
    if (length > INT32_MAX) Fail(start, "the length of " + std::string(what) + " is negative");
    if (length > Remaining()) {
        Fail(start, std::string(what) + " claims " + std::to_string(length) + " bytes but only " +
                        std::to_string(Remaining()) + " are left");
    }
    std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<size_t>(length));
    pos_ += static_cast<size_t>(length);
    return text;
}

void ByteReader::CheckUtf8(size_t start, std::string_view text, std::string_view what) {
    if (!IsValidUtf8(text)) Fail(start, std::string(what) + " is not valid UTF-8: " + Quote(text));
}

}  // namespace nrbf
