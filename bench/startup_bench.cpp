// The game as a whole process: how long a headless run of a short script takes from start to exit, beside a
// bare `dragonegg --version` (loading the program and its libraries and nothing else), and the most memory
// the headless run holds at once. Goals: start to exit under twice the bare start; peak memory under 20 MiB.
// DRAGONEGG_APP names another build of the game to measure instead of this one's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string App() {
    const char* other = std::getenv("DRAGONEGG_APP");
    return other && *other ? other : DRAGONEGG_APP_PATH;
}

// Runs the game with the arguments, output to /dev/null; the child's peak resident memory in bytes, or -1
// when it could not be started or did not exit with 0.
long RunOnce(const std::vector<std::string>& args) {
    std::vector<std::string> all{App()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss * 1024L;
}

// A fresh install's data directory and a short script: a few frames, then quit (which saves).
class Install {
public:
    Install() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dragonegg_startup_XXXXXX").string();
        root_ = mkdtemp(pattern.data()) ? pattern : "";
        std::ofstream(script()) << "frames 10\nquit\n";
    }
    ~Install() {
        if (!root_.empty()) std::filesystem::remove_all(root_);
    }
    bool ok() const { return !root_.empty(); }
    std::string script() const { return root_ + "/script.txt"; }
    std::string data() const { return root_ + "/data"; }
    void Clear() const { std::filesystem::remove_all(data()); }

private:
    std::string root_;
};

void BM_VersionStartToExit(benchmark::State& state) {
    for (auto _ : state)
        if (RunOnce({"--version"}) < 0) state.SkipWithError("dragonegg --version failed");
}
BENCHMARK(BM_VersionStartToExit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeadlessStartToExit(benchmark::State& state) {
    Install install;
    if (!install.ok()) return state.SkipWithError("no temporary directory");
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        install.Clear();
        state.ResumeTiming();
        const long rss = RunOnce({"--headless", "--script", install.script(), "--data-dir", install.data()});
        if (rss < 0) return state.SkipWithError("the headless run failed");
        peak = std::max(peak, rss);
    }
    state.counters["peak_MiB"] = double(peak) / (1024.0 * 1024.0);
    state.SetLabel("goal < 2 x bare start; < 20 MiB");
}
BENCHMARK(BM_HeadlessStartToExit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
