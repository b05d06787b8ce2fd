#pragma once
// Shared by the program's tests: files, save files, and runs of the program itself in a child process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "persistence/SaveFile.h"
#include "platform/backend/headless/HeadlessFrontEnd.h"
#include "platform/engine/StaticReset.h"
#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/Encoder.h"
#include "tests/support/TempDir.h"

namespace apptest {

// 2026-12-22 20:33:04 UTC, a multiple of 128 s, so a save time the file keeps as a float is exact.
constexpr double kUtcNow = 1797971584;

// The game's statics at "process start" while it lives and again when it goes: each run in this process
// starts as a new process would. Declare it before the runner, so that the runner ends first.
struct FreshProcess {
    FreshProcess() { engine::ResetAllStatics(); }
    ~FreshProcess() { engine::ResetAllStatics(); }
    FreshProcess(const FreshProcess&) = delete;
    FreshProcess& operator=(const FreshProcess&) = delete;
};

// Plays `o`'s script headless, as the program would: the run's exit code, or 2 when it cannot start.
inline int PlayHeadless(app::Options o) {
    o.headless = true;
    app::Runner runner(o);
    std::string error;
    if (!runner.Prepare(&error)) return 2;
    engine::HeadlessFrontEnd fe;
    return runner.Run(fe);
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline std::string SavePath(const std::string& dataDir) { return dataDir + "/MySaveDataJSON.dat"; }

inline std::optional<nrbf::SaveData> ReadSave(const std::string& dataDir) {
    SaveFile::ReadResult read = SaveFile::Read(SavePath(dataDir));
    if (read.status != SaveFile::ReadStatus::Read) return std::nullopt;
    nrbf::DecodeResult decoded = nrbf::Decode(read.bytes);
    if (decoded.error) return std::nullopt;
    return decoded.data;
}

inline void WriteSave(const std::string& dataDir, const nrbf::SaveData& data) {
    std::filesystem::create_directories(dataDir);
    SaveFile::WriteResult w = SaveFile(SavePath(dataDir)).Write(nrbf::Encode(data));
    ASSERT_TRUE(w.ok) << w.error;
}

template <class V>
std::optional<V> Saved(const nrbf::SaveData& data, const char* key) {
    if (const V* v = data.Values<V>().Find(key)) return *v;
    return std::nullopt;
}

// A run of a program in a child process, its stderr read line by line as it comes.
struct ChildRun {
    int status = -1;  // as waitpid gives it
    std::vector<std::string> lines;

    bool exited() const { return WIFEXITED(status); }
    int exitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
    int count(const std::string& part) const {
        int n = 0;
        for (const std::string& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    // The index of the first line holding `part` at or after `from`; -1 when none does.
    int find(const std::string& part, int from = 0) const {
        for (size_t i = size_t(from); i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return int(i);
        return -1;
    }
};

// In a child process: gives it a mount namespace of its own in which `dir` is an empty folder, so that the
// child cannot see what is there while everything else is left alone. False when the system allows no
// namespaces (neither as root nor as an unprivileged user).
inline bool HideInChild(const std::string& dir) {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        auto write = [](const char* file, const std::string& text) {
            const int fd = ::open(file, O_WRONLY);
            const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
            if (fd >= 0) ::close(fd);
            return ok;
        };
        write("/proc/self/setgroups", "deny");
        if (!write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", dir.c_str(), "tmpfs", MS_RDONLY, "size=4k") == 0;
}

constexpr int kCannotHide = 126;

// Runs `args` (args[0] is the program) with `env` added to the environment (an empty value unsets the name)
// and, when `hide` is given, that folder emptied for the child alone (exit code kCannotHide when it cannot
// be); `onLine` sees each line of stderr with the child's pid as it arrives. stdout is dropped.
inline ChildRun RunChild(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                         const std::function<void(pid_t, const std::string&)>& onLine = nullptr,
                         const std::string& hide = "") {
    ChildRun run;
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return run;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 2);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::close(fds[0]);
        ::close(fds[1]);
        if (!hide.empty() && !HideInChild(hide)) ::_exit(kCannotHide);
        for (const auto& [name, value] : env) {
            if (value.empty())
                ::unsetenv(name.c_str());
            else
                ::setenv(name.c_str(), value.c_str(), 1);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string pending;
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        pending.append(buf, size_t(n));
        for (size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1)) {
            run.lines.push_back(pending.substr(0, nl));
            if (onLine) onLine(pid, run.lines.back());
        }
    }
    if (!pending.empty()) run.lines.push_back(pending);
    ::close(fds[0]);
    while (::waitpid(pid, &run.status, 0) < 0 && errno == EINTR) {
    }
    return run;
}

// The program's one-line error: what it printed before the usage line, or its only line.
inline std::string FirstLine(const ChildRun& run) { return run.lines.empty() ? "" : run.lines.front(); }

}  // namespace apptest
