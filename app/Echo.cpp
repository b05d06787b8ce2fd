#include "app/Echo.h"

namespace app {

std::string Echo(std::string_view value, size_t maxChars) {
    std::string out;
    size_t chars = 0, i = 0;
    while (i < value.size()) {
        if (chars == maxChars) return out + "…";
        const unsigned char c = static_cast<unsigned char>(value[i]);
        // A lead byte says how long its sequence is; a stray or cut-off continuation byte counts as one.
        size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        for (size_t k = 1; k < len; ++k)
            if (i + k >= value.size() || (static_cast<unsigned char>(value[i + k]) & 0xC0) != 0x80) len = 1;
        if (len == 1 && (c < 0x20 || c == 0x7F || c >= 0x80))
            out += '?';
        else
            out.append(value.substr(i, len));
        i += len;
        ++chars;
    }
    return out;
}

}  // namespace app
