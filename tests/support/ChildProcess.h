#pragma once
// A step run in a child process: to hold a lock from another process, to change a limit of the process
// without touching the test's own, or to meet a permission check that root would walk past.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

// Runs `body` in a forked child and returns its exit status (128 + the signal when it was killed). The
// child never returns into the test framework.
inline int RunInChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        int code = 100;
        try {
            code = body();
        } catch (...) {
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Permission checks do not apply to root, so a child running as root becomes "nobody" before it meets
// one. False when it could not.
inline bool GiveUpRootRights() {
    if (::geteuid() != 0) return true;
    const gid_t nobody = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(nobody, nobody, nobody) == 0 &&
           ::setresuid(nobody, nobody, nobody) == 0;
}

// A file nobody but root may open; what a child that gave up its rights meets. The directory stays open to
// everyone so that the child can reach (and could rename) the file.
inline void MakeUnopenable(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    fs::permissions(file.parent_path(), fs::perms::all);
    fs::permissions(file, fs::perms::none);
}
