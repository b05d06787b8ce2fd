#include "localization/TextCase.h"

#include <unicode/ucasemap.h>
#include <unicode/utypes.h>

#include <cstdint>
#include <memory>

namespace localization {
namespace {

constexpr int kEnglish = 10;
constexpr int kRussian = 30;

// U+FFFD in UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// ICU takes 32-bit lengths; longer texts are mapped piece by piece.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

// Length of the sequence that starts at s[i]: the whole character when it is
// well-formed, otherwise its maximal ill-formed prefix (at least one byte), so
// that each ill-formed sequence is replaced by exactly one U+FFFD.
std::size_t ScanSequence(std::string_view s, std::size_t i, bool* wellFormed) {
    const auto lead = static_cast<unsigned char>(s[i]);
    *wellFormed = false;
    if (lead < 0x80) {
        *wellFormed = true;
        return 1;
    }
    int trailing = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        if (lead == 0xE0) low = 0xA0;   // no overlong three-byte forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        if (lead == 0xF0) low = 0x90;   // no overlong four-byte forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 1;  // a continuation byte, C0, C1 or F5..FF cannot start a character
    }
    std::size_t length = 1;
    for (int k = 0; k < trailing; ++k) {
        if (i + length >= s.size()) return length;
        const auto next = static_cast<unsigned char>(s[i + length]);
        if (next < low || next > high) return length;
        ++length;
        low = 0x80;
        high = 0xBF;
    }
    *wellFormed = true;
    return length;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where the next piece of a well-formed text ends: after the last ASCII byte
// within the limit (a word break, so context-dependent mappings are not cut),
// otherwise at the last character boundary.
std::size_t ChunkEnd(std::string_view text, std::size_t begin) {
    if (text.size() - begin <= kChunkBytes) return text.size();
    const std::size_t limit = begin + kChunkBytes;
    for (std::size_t end = limit; end > begin; --end) {
        if (static_cast<unsigned char>(text[end - 1]) < 0x80) return end;
    }
    std::size_t end = limit;
    while (end > begin && IsContinuation(text[end])) --end;
    return end > begin ? end : limit;
}

enum class CaseDirection { Upper, Lower };

struct CaseMapCloser {
    void operator()(UCaseMap* map) const { ucasemap_close(map); }
};
using CaseMapPtr = std::unique_ptr<UCaseMap, CaseMapCloser>;

int32_t MapPiece(const UCaseMap* map, CaseDirection direction, char* dest, int32_t capacity, std::string_view piece,
                 UErrorCode* status) {
    const auto length = static_cast<int32_t>(piece.size());
    return direction == CaseDirection::Upper ? ucasemap_utf8ToUpper(map, dest, capacity, piece.data(), length, status)
                                             : ucasemap_utf8ToLower(map, dest, capacity, piece.data(), length, status);
}

// Appends the mapped piece to out; false when ICU cannot map it.
bool AppendMapped(const UCaseMap* map, CaseDirection direction, std::string_view piece, std::string& out) {
    const std::size_t start = out.size();
    // Case mapping rarely grows a text by more than half; retry with the exact size if it does.
    int32_t capacity = static_cast<int32_t>(piece.size() + piece.size() / 2 + 16);
    for (int attempt = 0; attempt < 2; ++attempt) {
        out.resize(start + static_cast<std::size_t>(capacity));
        UErrorCode status = U_ZERO_ERROR;
        const int32_t written = MapPiece(map, direction, out.data() + start, capacity, piece, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR && attempt == 0) {
            capacity = written;
            continue;
        }
        if (U_FAILURE(status) || written > capacity) break;
        out.resize(start + static_cast<std::size_t>(written));
        return true;
    }
    out.resize(start);
    return false;
}

std::string MapCase(std::string_view utf8, int languageCode, CaseDirection direction) {
    const std::string text = SanitizeUtf8(utf8);
    if (text.empty()) return text;

    UErrorCode status = U_ZERO_ERROR;
    CaseMapPtr map(ucasemap_open(CaseLocaleForLanguage(languageCode), U_FOLD_CASE_DEFAULT, &status));
    // Without ICU's case data the text is still shown, only in its own case.
    if (U_FAILURE(status) || !map) return text;

    std::string out;
    out.reserve(text.size());
    const std::string_view all(text);
    for (std::size_t begin = 0; begin < all.size();) {
        const std::size_t end = ChunkEnd(all, begin);
        const std::string_view piece = all.substr(begin, end - begin);
        if (!AppendMapped(map.get(), direction, piece, out)) out.append(piece);
        begin = end;
    }
    return out;
}

}  // namespace

const char* CaseLocaleForLanguage(int languageCode) {
    switch (languageCode) {
        case kEnglish:
            return "en";
        case kRussian:
            return "ru";
        default:
            // The empty locale is ICU's root: the language-neutral Unicode rules.
            // Passing a null locale would pick up the process's locale instead.
            return "";
    }
}

std::string SanitizeUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        bool wellFormed = false;
        const std::size_t length = ScanSequence(utf8, i, &wellFormed);
        if (wellFormed) {
            out.append(utf8.substr(i, length));
        } else {
            out.append(kReplacement);
        }
        i += length;
    }
    return out;
}

std::string ToUpperCulture(std::string_view utf8, int languageCode) {
    return MapCase(utf8, languageCode, CaseDirection::Upper);
}

std::string ToLowerCulture(std::string_view utf8, int languageCode) {
    return MapCase(utf8, languageCode, CaseDirection::Lower);
}

}  // namespace localization
