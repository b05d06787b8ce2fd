/*
 * Turns a save's bytes into one line of printable text and back. Encoding joins the prefix, the
 * base64 and a checksum of the raw bytes. Decoding drops whitespace, takes off the prefix and the
 * checksum, turns the middle back into bytes, recomputes the checksum over them and last runs the
 * save reader. Each step that fails returns its own message, so a later step can rely on the form
 * the earlier ones established.
 */
#include "platform/nrbf/SaveCode.h"

#include <array>
#include <cctype>
#include <cstdio>

#include "platform/nrbf/Decoder.h"

namespace nrbf {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Packs three bytes at a time into 24 bits and writes them as four sextets. A short last group is
// filled with zero bits and marked with '=': the single byte 0x4D gives sextets 19 and 16, so
// "TQ==".
std::string Base64(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    for (size_t i = 0; i < text.size(); i += 4) {
        int pad = (text[i + 3] == '=') + (text[i + 2] == '=');
        if (pad > 0 && i + 4 != text.size()) return std::nullopt;
        // Of the two padding places the third may be '=' only if the fourth is too, so "TQ=A" is
        // refused.
        if (pad == 1 && text[i + 2] == '=') return std::nullopt;
        uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            // Only the counted padding reads as zero bits; an '=' anywhere else gets -1 from
            // Sextet and fails.
            int v = k >= 4 - pad ? 0 : Sextet(text[i + k]);
            if (v < 0) return std::nullopt;
            n = (n << 6) | uint32_t(v);
        }
        out.push_back(uint8_t(n >> 16));
        if (pad < 2) out.push_back(uint8_t(n >> 8));
        if (pad < 1) out.push_back(uint8_t(n));
    }
    return out;
}

}  // namespace

uint32_t Crc32(const std::vector<uint8_t>& bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Eight shifts of the reflected polynomial work out one byte's effect in advance:
            // entry 128 shifts down to 1 in seven steps, and the eighth makes it 0xEDB88320.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string EncodeSaveCode(const std::vector<uint8_t>& saveBytes) {
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", unsigned(Crc32(saveBytes)));
    return std::string(kSaveCodePrefix) + Base64(saveBytes) + ":" + crc;
}

SaveCodeResult DecodeSaveCode(std::string_view code) {
    std::string text;
    for (char c : code)
        if (!std::isspace(static_cast<unsigned char>(c))) text += c;
    if (text.rfind("DRAGONEGG", 0) == 0 && text.rfind(kSaveCodePrefix, 0) != 0)
        return {std::nullopt, "the code is from another version of the game"};
    if (text.rfind(kSaveCodePrefix, 0) != 0) return {std::nullopt, "this is not a Dragon Egg save code"};
    text.erase(0, kSaveCodePrefix.size());
    // Base64 has no ':', so the last one marks where the checksum starts.
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || text.size() - colon - 1 != 8)
        return {std::nullopt, "the code is cut short (its checksum is missing)"};
    std::optional<std::vector<uint8_t>> bytes = FromBase64(std::string_view(text).substr(0, colon));
    if (!bytes) return {std::nullopt, "the code is damaged (not base64)"};
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", unsigned(Crc32(*bytes)));
    std::string given = text.substr(colon + 1);
    for (char& c : given) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (given != crc) return {std::nullopt, "the code is damaged (its checksum does not match)"};
    // A matching checksum shows only that the text was copied intact, not that its bytes are a
    // save.
    DecodeResult decoded = Decode(*bytes);
    if (!decoded.ok()) return {std::nullopt, "the code holds no readable save: " + decoded.error->ToString()};
    return {std::move(bytes), ""};
}

}  // namespace nrbf
