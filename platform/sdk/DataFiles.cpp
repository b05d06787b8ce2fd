/*
 * Turns outside text into file names that stay inside the data directory, by replacing characters,
 * dropping leading dots, cutting the length and adding a hash where the result differs from the
 * input.
 */
#include "platform/sdk/DataFiles.h"

#include <cstdint>
#include <cstdio>

namespace sdk {
namespace {

constexpr size_t kMaxNameLength = 96;

bool Allowed(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

uint32_t Fnv1a(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

std::string SafeFileName(std::string_view text) {
    std::string out;
    for (char c : text) out.push_back(Allowed(c) ? c : '_');
    // Leading dots would make "." and "..", or hidden files.
    size_t firstKept = out.find_first_not_of('.');
    out.erase(0, firstKept == std::string::npos ? out.size() : firstKept);
    if (out.size() > kMaxNameLength) out.resize(kMaxNameLength);
    // A cut name counts as changed too. "a/b" becomes "a_b-" and eight hex digits, while ".."
    // loses everything and is named by its hash alone. The longest result is 96 + 1 + 8 = 105
    // characters.
    if (out != text || out.empty()) {
        char hash[16];
        std::snprintf(hash, sizeof hash, "%08x", Fnv1a(text));
        out += (out.empty() ? "" : "-") + std::string(hash);
    }
    return out;
}

std::optional<std::string> DataFilePath(const std::string& dataDir, std::string_view fileName) {
    if (dataDir.empty()) return std::nullopt;
    std::string dir = dataDir;
    if (dir.back() != '/') dir.push_back('/');
    return dir + SafeFileName(fileName);
}

}  // namespace sdk
