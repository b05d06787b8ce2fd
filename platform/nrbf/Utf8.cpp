#include "platform/nrbf/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace nrbf {
namespace {

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence starting at `i`, or 0 when it is malformed.
size_t SequenceLength(std::string_view text, size_t i) {
    auto at = [&](size_t k) { return static_cast<uint8_t>(text[i + k]); };
    uint8_t lead = at(0);
    size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (lead < 0xC2 || lead > 0xF4 || text.size() - i < length) return 0;
    for (size_t k = 1; k < length; ++k) {
        if (!IsContinuation(at(k))) return 0;
    }
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    uint8_t second = at(1);
    if (lead == 0xE0 && second < 0xA0) return 0;
    if (lead == 0xED && second > 0x9F) return 0;
    if (lead == 0xF0 && second < 0x90) return 0;
    if (lead == 0xF4 && second > 0x8F) return 0;
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        // Keys and most values are ASCII: skip eight such bytes at a time.
        uint64_t word = 0;
        if (text.size() - i >= sizeof word) {
            std::memcpy(&word, text.data() + i, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                i += sizeof word;
                continue;
            }
        }
        if (static_cast<uint8_t>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t length = SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace nrbf
