#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

bool ParseNumber(const std::string& s, double* out) {
    if (s.empty()) return false;
    const char* b = s.data();
    if (*b == '+') ++b;
    auto [p, ec] = std::from_chars(b, s.data() + s.size(), *out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(*out);
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// Fills `c` from the words after the command name; returns an error text or "".
std::string Fill(ScriptCommand& c, const std::vector<std::string>& w) {
    const size_t args = w.size() - 1;
    auto want = [&](size_t n) {
        return args == n ? std::string() : w[0] + " takes " + std::to_string(n) + " argument(s)";
    };
    switch (c.kind) {
        case Kind::Wait:
        case Kind::Frames:
        case Kind::Clock: {
            if (auto e = want(1); !e.empty()) return e;
            if (!ParseNumber(w[1], &c.number)) return "not a number: " + w[1];
            if (c.kind == Kind::Clock && w[1][0] != '+' && w[1][0] != '-') return "clock takes +SECONDS or -SECONDS";
            if (c.kind != Kind::Clock && c.number < 0) return w[0] + " needs a number of 0 or more";
            if (c.kind == Kind::Frames && c.number != std::floor(c.number)) return "frames needs a whole number";
            return "";
        }
        case Kind::Tap:
            if (auto e = want(2); !e.empty()) return e;
            if (!ParseNumber(w[1], &c.x) || !ParseNumber(w[2], &c.y)) return "tap takes two numbers: X Y";
            return "";
        case Kind::TapObject:
        case Kind::Key:
        case Kind::Shot:
            if (args < 1) return w[0] + " needs an argument";
            if (c.kind != Kind::TapObject && args != 1) return w[0] + " takes 1 argument";
            // Object names may hold spaces.
            c.text = w[1];
            for (size_t i = 2; i < w.size(); ++i) c.text += " " + w[i];
            if (c.kind == Kind::Shot && (c.text.size() < 5 || c.text.substr(c.text.size() - 4) != ".png"))
                return "shot needs a file name ending in .png";
            return "";
        default:
            return want(0);
    }
}

}  // namespace

Script ParseScript(const std::string& text) {
    static const std::map<std::string, Kind> kinds = {
        {"wait", Kind::Wait}, {"frames", Kind::Frames}, {"tap", Kind::Tap},          {"tap-object", Kind::TapObject},
        {"key", Kind::Key},   {"pause", Kind::Pause},   {"resume", Kind::Resume},    {"clock", Kind::Clock},
        {"shot", Kind::Shot}, {"quit", Kind::Quit},     {"ad-close", Kind::AdClose}, {"ad-finish", Kind::AdFinish}};
    Script s;
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string body = line.substr(0, line.find('#'));
        auto w = Words(body);
        if (w.empty()) continue;
        auto it = kinds.find(w[0]);
        std::string err;
        ScriptCommand c{};
        if (it == kinds.end()) {
            err = "unknown command '" + w[0] + "'";
        } else {
            c.kind = it->second;
            err = Fill(c, w);
        }
        if (!err.empty()) {
            s.commands.clear();
            s.error = "line " + std::to_string(n) + ": " + err + ": " + line;
            return s;
        }
        c.line = n;
        c.source = line;
        s.commands.push_back(std::move(c));
    }
    return s;
}

Script LoadScript(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        Script s;
        s.error = "cannot read the script " + path;
        return s;
    }
    std::ostringstream ss;
    ss << f.rdbuf();
    return ParseScript(ss.str());
}

}  // namespace app
