#pragma once
// A fresh directory per test (mkdtemp under the system's temporary directory, removed with everything in
// it), small helpers to plant files, links and pipes in it, and a way to run a step in a child process:
// to hold a lock from another process, or to meet a permission check that root would walk past.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace file_test {

namespace fs = std::filesystem;

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "dragonegg-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string Get(const std::string& name) const { return Slurp(dir_ / name); }
    static std::string Slurp(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in the directory, sorted.
    std::vector<std::string> Names(const fs::path& dir) const {
        std::vector<std::string> names;
        for (auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Names() const { return Names(dir_); }

    fs::path dir_;
};

// Runs `body` in a forked child and returns its exit status (128 + the signal when it was killed). The
// child never returns into the test framework.
inline int InChild(const std::function<int()>& body) {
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
inline void MakeUnopenable(const fs::path& file) {
    fs::permissions(file.parent_path(), fs::perms::all);
    fs::permissions(file, fs::perms::none);
}

}  // namespace file_test
