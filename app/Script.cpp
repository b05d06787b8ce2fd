/*
 * Turns script text into a list of checked commands, or into one error and no commands. Each line
 * loses its comment, is split at whitespace and looked up by its first word; Fill then hands it to
 * the helper for that kind of command, which checks the arguments and stores them. The helpers
 * share one convention: an empty string means success, anything else is the reason for refusal,
 * which ParseScript wraps with the line number and the line itself. Loading from a file adds the
 * size and file type checks before the same parsing.
 */
#include "app/Script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

#include "app/Echo.h"
#include "platform/engine/KeyNames.h"

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

// The whole word must be a number: "5s" stops before the end and is refused. from_chars takes no
// leading plus, so it is skipped first. It does accept "inf" and "nan", which the last test turns
// away, and it reports "1e999" as out of range.
bool ParseNumber(const std::string& s, double* out) {
    if (s.empty()) return false;
    const char* b = s.data();
    if (*b == '+') ++b;
    auto [p, ec] = std::from_chars(b, s.data() + s.size(), *out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(*out);
}

std::string Number(double v) {
    std::ostringstream o;
    // Twelve digits let the largest limit print as 320000000000; the default of six would show it
    // as 3.2e+11.
    o.precision(12);
    o << v;
    return o.str();
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// Needs at least the command word in `w`, or the subtraction would wrap around. ParseScript skips
// lines without words, so that holds.
std::string Want(const std::vector<std::string>& w, size_t n) {
    return w.size() - 1 == n ? std::string() : w[0] + " takes " + std::to_string(n) + " argument(s)";
}

std::string FillNumber(ScriptCommand& c, const std::vector<std::string>& w) {
    if (auto e = Want(w, 1); !e.empty()) return e;
    if (!ParseNumber(w[1], &c.number)) return "not a number: " + Echo(w[1]);
    switch (c.kind) {
        case Kind::Clock:
            // The sign is looked for in the word as written, because the parsed value no longer
            // tells "+5" from "5". The first is a shift, the second is refused.
            if (w[1][0] != '+' && w[1][0] != '-') return "clock takes +SECONDS or -SECONDS";
            if (std::fabs(c.number) > kMaxClockShiftSeconds)
                return "clock moves at most " + Number(kMaxClockShiftSeconds) + " seconds either way";
            return "";
        case Kind::Frames:
            if (c.number < 0 || c.number > kMaxFrames) return "frames needs a number from 0 to " + Number(kMaxFrames);
            if (c.number != std::floor(c.number)) return "frames needs a whole number";
            return "";
        // Only Wait gets here: Fill sends this function Wait, Frames and Clock, and the other two
        // have returned.
        default:
            if (c.number < 0 || c.number > kMaxWaitSeconds)
                return "wait needs seconds from 0 to " + Number(kMaxWaitSeconds);
            return "";
    }
}

std::string FillTap(ScriptCommand& c, const std::vector<std::string>& w) {
    if (auto e = Want(w, 2); !e.empty()) return e;
    if (!ParseNumber(w[1], &c.x) || !ParseNumber(w[2], &c.y)) return "tap takes two numbers: X Y";
    if (std::fabs(c.x) > kMaxTapCoordinate || std::fabs(c.y) > kMaxTapCoordinate)
        return "tap takes pixels from -" + Number(kMaxTapCoordinate) + " to " + Number(kMaxTapCoordinate);
    return "";
}

// Object and key names may hold spaces ("Left Shift"); file names are one word.
std::string FillText(ScriptCommand& c, const std::vector<std::string>& w) {
    if (w.size() < 2) return w[0] + " needs an argument";
    const bool oneWord = c.kind == Kind::Shot || c.kind == Kind::DumpScene || c.kind == Kind::ClipboardSave;
    if (oneWord && w.size() != 2) return w[0] + " takes 1 argument";
    c.text = w[1];
    // The words are joined with single spaces, so a run of spaces or tabs inside a name or a
    // clipboard text becomes one space.
    for (size_t i = 2; i < w.size(); ++i) c.text += " " + w[i];
    // The length test refuses a bare ".png" and also keeps the subtraction from wrapping on
    // shorter names. The shortest name accepted is like "a.png", and the ending must be in lower
    // case.
    if (c.kind == Kind::Shot && (c.text.size() < 5 || c.text.substr(c.text.size() - 4) != ".png"))
        return "shot needs a file name ending in .png";
    if (c.kind == Kind::Key && !engine::IsKnownKeyName(c.text))
        return "no key is called " + Echo(c.text) + " (keys are named like a, 5, F12, Escape, Space, Left Shift)";
    return "";
}

// `dev OPERATION [N]`: the operations that take an amount take a whole number of 0 or more.
std::string FillDev(ScriptCommand& c, const std::vector<std::string>& w) {
    // The value says whether the operation takes an amount.
    static const std::map<std::string, bool> operations = {
        {"add-coins", true}, {"add-power", true}, {"crack", false}, {"unlock-collector", false}, {"reset", false}};
    if (w.size() < 2) return "dev needs an operation: add-coins N, add-power N, crack, unlock-collector or reset";
    auto it = operations.find(w[1]);
    if (it == operations.end()) return "unknown dev operation '" + Echo(w[1]) + "'";
    c.text = w[1];
    // The count includes "dev" and the operation: "dev add-coins 5" is 3 words, "dev crack" is 2.
    const size_t want = it->second ? 3 : 2;
    if (w.size() != want) return "dev " + w[1] + (it->second ? " takes a number" : " takes no argument");
    // The upper bound is the largest signed 32-bit integer: 2147483647 passes, 2147483648 does
    // not. The number is parsed first, so the range tests see a value only when there is one.
    if (it->second &&
        (!ParseNumber(w[2], &c.number) || c.number != std::floor(c.number) || c.number < 0 || c.number > 2147483647.0))
        return "dev " + w[1] + " needs a whole number from 0 to 2147483647";
    return "";
}

// Fills `c` from the words after the command name; returns an error text or "".
std::string Fill(ScriptCommand& c, const std::vector<std::string>& w) {
    switch (c.kind) {
        case Kind::Wait:
        case Kind::Frames:
        case Kind::Clock:
            return FillNumber(c, w);
        case Kind::Tap:
            return FillTap(c, w);
        case Kind::TapObject:
        case Kind::Key:
        case Kind::Shot:
        case Kind::DumpScene:
        case Kind::ClipboardSet:
        case Kind::ClipboardSave:
            return FillText(c, w);
        case Kind::Dev:
            return FillDev(c, w);
        // Pause, Resume, Quit, AdClose and AdFinish take no argument. A new kind that does take
        // one needs its own case above, or it is refused as soon as an argument is given.
        default:
            return Want(w, 0);
    }
}

}  // namespace

Script ParseScript(const std::string& text, bool allowDev) {
    static const std::map<std::string, Kind> kinds = {{"wait", Kind::Wait},
                                                      {"frames", Kind::Frames},
                                                      {"tap", Kind::Tap},
                                                      {"tap-object", Kind::TapObject},
                                                      {"key", Kind::Key},
                                                      {"pause", Kind::Pause},
                                                      {"resume", Kind::Resume},
                                                      {"clock", Kind::Clock},
                                                      {"shot", Kind::Shot},
                                                      {"dump-scene", Kind::DumpScene},
                                                      {"quit", Kind::Quit},
                                                      {"ad-close", Kind::AdClose},
                                                      {"ad-finish", Kind::AdFinish},
                                                      {"dev", Kind::Dev},
                                                      {"clipboard-set", Kind::ClipboardSet},
                                                      {"clipboard-save", Kind::ClipboardSave}};
    Script s;
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // getline removes only the newline, so a script with Windows line ends would keep a
        // carriage return in the echoed and stored line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Without a '#', find returns npos and substr takes the whole line. The cut ignores
        // context: "clipboard-set a#b" sets "a".
        std::string body = line.substr(0, line.find('#'));
        auto w = Words(body);
        // The loop header still counts the skipped line, so error messages match the line numbers
        // an editor shows.
        if (w.empty()) continue;
        auto it = kinds.find(w[0]);
        std::string err;
        ScriptCommand c{};
        if (it == kinds.end()) {
            err = "unknown command '" + Echo(w[0]) + "'";
        } else if (it->second == Kind::Dev && !allowDev) {
            err = "dev commands need --dev";
        } else {
            c.kind = it->second;
            err = Fill(c, w);
        }
        if (!err.empty()) {
            s.commands.clear();
            s.error = "line " + std::to_string(n) + ": " + err + ": " + Echo(line);
            return s;
        }
        c.line = n;
        c.source = line;
        s.commands.push_back(std::move(c));
    }
    return s;
}

namespace {

// Reads the whole script into `text`; returns why not otherwise.
std::string ReadScriptFile(const std::string& path, std::string* text) {
    // Non-blocking, so that opening a FIFO with no writer does not hang the start; a regular file reads the
    // same either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::string("cannot read the script: ") + std::strerror(errno);
    struct stat st {};
    std::string error;
    // The open descriptor is examined, not the path, so the answer is about the very file that is
    // read below even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        error = std::string("cannot read the script: ") + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = "the script is not a regular file";
    } else if (st.st_size > off_t(kMaxScriptBytes)) {
        error = "the script is larger than 1 MiB";
    } else {
        // One byte past the limit is asked for: a file that grew since fstat is still caught.
        text->resize(kMaxScriptBytes + 1);
        size_t got = 0;
        // read may return less than asked for, so it is repeated until it returns 0 at the end of
        // the file or the buffer is full. An interrupted call is simply tried again.
        while (got < text->size()) {
            ssize_t n = ::read(fd, text->data() + got, text->size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = std::string("cannot read the script: ") + std::strerror(errno);
                break;
            }
            if (n == 0) break;
            got += size_t(n);
        }
        if (error.empty() && got > kMaxScriptBytes) error = "the script is larger than 1 MiB";
        // Cuts off the unused part of the buffer, which would otherwise reach the parser as zero
        // bytes.
        text->resize(got);
    }
    ::close(fd);
    return error;
}

}  // namespace

// A file that cannot be loaded gives a Script with only an error, as a malformed one does, but
// without a line number. Callers need to test just the one field.
Script LoadScript(const std::string& path, bool allowDev) {
    std::string text;
    std::string error = ReadScriptFile(path, &text);
    if (!error.empty()) {
        Script s;
        s.error = std::move(error);
        return s;
    }
    return ParseScript(text, allowDev);
}

}  // namespace app
