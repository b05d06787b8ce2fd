#include "platform/sdk/DataFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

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

bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string* error) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << contents;
        out.flush();
        if (!out) {
            if (error) *error = "cannot write " + tmp + ": " + std::strerror(errno);
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot replace " + path + ": " + std::strerror(errno);
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool AppendLine(const std::string& path, const std::string& line, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line << '\n';
    out.flush();
    if (!out) {
        if (error) *error = "cannot append to " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace sdk
