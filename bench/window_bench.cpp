// The game in its window, under a virtual display (Xvfb, started here) drawn by Mesa's software GL, beside a
// minimal SDL2 program (bench/window/MinimalWindow.cpp) in the same sitting, their runs interleaved:
// - first frame: from starting the process to its first presented frame; goal: under 1.3 x the minimal
//   program's;
// - active play: a tap on the egg every other frame (the script's `tap-object`, as a player's taps reach the
//   game) with the scenery's own motion running; over the burst's last 10 s the frames presented a second
//   (goal 60) and the share of one core the whole process used, every thread counted (goal under 50 %);
// - peak memory: the game's most resident memory in any run here over the minimal program's (goal under
//   20 MiB more).
// Presents are seen by bench/window/PresentProbe.cpp, preloaded into both programs, so neither says anything
// of its own for this. Without Xvfb every benchmark here is skipped, saying why.
// DRAGONEGG_APP names another build of the game to measure instead of this one's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int64_t kSecond = 1000000000;
constexpr int64_t kBurstWindow = 10 * kSecond;
// 360 taps of two frames each: paced to 60 frames a second (72 at the very most), the burst outlasts the
// 10 s looked at.
constexpr int kBurstTaps = 360;
constexpr int kRunTimeoutSeconds = 180;

int64_t MonotonicNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * kSecond + t.tv_nsec;
}

std::string App() {
    const char* other = std::getenv("DRAGONEGG_APP");
    return other && *other ? other : DRAGONEGG_APP_PATH;
}

// One Xvfb for the whole program, on a display number it picks itself, so that it never meets another one.
class VirtualDisplay {
public:
    bool Start(std::string* error);
    ~VirtualDisplay();
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

bool VirtualDisplay::Start(std::string* error) {
    int fds[2];
    if (pipe(fds) != 0) return *error = "no pipe for Xvfb", false;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> args{
        "Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1440x24", "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid_, "Xvfb", &io, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        pid_ = -1;
        return *error = "no Xvfb to run (Debian: xvfb)", false;
    }
    // Xvfb writes the display's number and a line break once it takes connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const int64_t deadline = MonotonicNow() + 10 * kSecond;
    char c = 0;
    while (MonotonicNow() < deadline && poll(&p, 1, 100) >= 0) {
        if (!(p.revents & (POLLIN | POLLHUP))) continue;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty() || c != '\n') return *error = "Xvfb did not start", false;
    name_ = ":" + number;
    return true;
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

VirtualDisplay* gDisplay = nullptr;
std::string gDisplayError;

struct Present {
    int64_t at = 0, cpu = 0;  // monotonic clock and the process's CPU time, nanoseconds
};

struct Run {
    std::string error;  // empty when the program ran to its end and exited with 0
    int64_t started = 0;
    std::vector<Present> presents;
    long peakBytes = 0;
};

// The environment less what the run sets itself: the display, the software GL, the probe and its log.
std::vector<std::string> RunEnvironment(const std::string& presentLog) {
    static const char* kSet[] = {"DISPLAY=",         "WAYLAND_DISPLAY=", "LIBGL_ALWAYS_SOFTWARE=",
                                 "SDL_VIDEODRIVER=", "LD_PRELOAD=",      "DRAGONEGG_PRESENT_LOG="};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::none_of(std::begin(kSet), std::end(kSet),
                         [&](const char* k) { return !std::strncmp(*e, k, std::strlen(k)); }))
            env.emplace_back(*e);
    env.push_back("DISPLAY=" + gDisplay->name());
    env.push_back("LIBGL_ALWAYS_SOFTWARE=1");
    env.push_back("SDL_VIDEODRIVER=x11");
    env.push_back(std::string("LD_PRELOAD=") + DRAGONEGG_PRESENT_PROBE);
    env.push_back("DRAGONEGG_PRESENT_LOG=" + presentLog);
    return env;
}

std::vector<Present> ReadPresents(const std::string& path) {
    std::vector<Present> out;
    std::ifstream in(path, std::ios::binary);
    int64_t record[2];
    while (in.read(reinterpret_cast<char*>(record), sizeof record)) out.push_back({record[0], record[1]});
    return out;
}

// Waits for the child, ending it after the time-out; its status and resource use, or false when it hung.
bool WaitFor(pid_t pid, int* status, rusage* usage) {
    const int64_t deadline = MonotonicNow() + kRunTimeoutSeconds * kSecond;
    while (wait4(pid, status, WNOHANG, usage) == 0) {
        if (MonotonicNow() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, status, 0, usage);
            return false;
        }
        usleep(10000);
    }
    return true;
}

Run RunInWindow(const std::vector<std::string>& args, const std::string& presentLog) {
    Run run;
    std::vector<std::string> all = args, env = RunEnvironment(presentLog);
    std::vector<char*> argv, envp;
    for (auto& a : all) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    fs::remove(presentLog);
    pid_t pid = 0;
    run.started = MonotonicNow();
    const int spawned = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&io);
    if (spawned != 0) return run.error = "could not start " + all[0], run;
    int status = 0;
    rusage usage{};
    if (!WaitFor(pid, &status, &usage)) return run.error = all[0] + " did not end in time", run;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return run.error = all[0] + " failed", run;
    run.peakBytes = usage.ru_maxrss * 1024L;
    run.presents = ReadPresents(presentLog);
    if (run.presents.empty()) run.error = all[0] + " presented no frame";
    return run;
}

// A scratch folder for one benchmark: the game's script, its data directory and the probe's log.
class Workspace {
public:
    Workspace() {
        std::string pattern = (fs::temp_directory_path() / "dragonegg_window_XXXXXX").string();
        root_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~Workspace() {
        if (!root_.empty()) fs::remove_all(root_);
    }
    bool ok() const { return !root_.empty(); }
    std::string path(const char* name) const { return root_ + "/" + name; }
    void ClearData() const { fs::remove_all(path("data")); }

private:
    std::string root_;
};

double MiB(long bytes) { return double(bytes) / (1024.0 * 1024.0); }

bool Ready(benchmark::State& state, const Workspace& w) {
    if (!gDisplay) return state.SkipWithError(("skipped: " + gDisplayError).c_str()), false;
    if (!w.ok()) return state.SkipWithError("no temporary directory"), false;
    return true;
}

// Times from the process's start to its first present, one run an iteration. A first start runs on a fresh
// install each time; otherwise the data directory is the one an untimed run before left, as a returning
// player's is.
void TimeFirstFrames(benchmark::State& state, const Workspace& w, const std::vector<std::string>& args, bool firstStart,
                     const char* peakCounter) {
    long peak = 0;
    if (!firstStart) RunInWindow(args, w.path("presents"));
    for (auto _ : state) {
        if (firstStart) w.ClearData();
        const Run run = RunInWindow(args, w.path("presents"));
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        state.SetIterationTime(double(run.presents.front().at - run.started) / double(kSecond));
        peak = std::max(peak, run.peakBytes);
    }
    state.counters[peakCounter] = MiB(peak);
}

void BM_MinimalWindowFirstFrame(benchmark::State& state) {
    Workspace w;
    if (!Ready(state, w)) return;
    TimeFirstFrames(state, w, {DRAGONEGG_MINIMAL_WINDOW}, true, "anchor_peak_MiB");
}
BENCHMARK(BM_MinimalWindowFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(11);

void BM_WindowFirstFrame(benchmark::State& state) {
    Workspace w;
    if (!Ready(state, w)) return;
    // The start-up scene's one frame (it loads the main scene, and is not shown), then the main scene's first
    // frame, shown; then the game quits.
    std::ofstream(w.path("script.txt")) << "frames 1\n";
    TimeFirstFrames(state, w, {App(), "--script", w.path("script.txt"), "--data-dir", w.path("data")},
                    state.range(0) == 1, "window_peak_MiB");
    state.SetLabel("goal < 1.3 x minimal SDL2 window");
}
BENCHMARK(BM_WindowFirstFrame)
    ->ArgName("first_start")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11);

// The burst: the daily diamond's popup closed, then the egg tapped every other frame while coins, pickups
// and particles fly and the scenery moves. A date away from the holidays keeps the popups to that one.
void WriteBurstScript(const std::string& path) {
    std::ofstream out(path);
    out << "wait 2\ntap-object ButtonGotIt\nwait 1\n";
    for (int i = 0; i < kBurstTaps; ++i) out << "tap-object PlayerEgg\n";
    out << "quit\n";
}

// Frames presented a second and the share of a core over the burst's last 10 s; false when the burst was
// too short to fill them.
bool MeasureBurst(const std::vector<Present>& presents, double* fps, double* cpuShare, double* frameSeconds) {
    const int64_t end = presents.back().at;
    auto first = std::lower_bound(presents.begin(), presents.end(), end - kBurstWindow,
                                  [](const Present& p, int64_t at) { return p.at < at; });
    const auto frames = presents.end() - first - 1;
    if (first == presents.begin() || frames < 1) return false;
    const double span = double(end - first->at) / double(kSecond);
    *fps = double(frames) / span;
    *cpuShare = 100.0 * double(presents.back().cpu - first->cpu) / double(end - first->at);
    *frameSeconds = span / double(frames);
    // Faster than 2 x kBurstTaps frames in the window, it would have taken in the wait before the burst.
    return *fps * double(kBurstWindow / kSecond) < 2.0 * kBurstTaps;
}

void BM_WindowTapBurst(benchmark::State& state) {
    Workspace w;
    if (!Ready(state, w)) return;
    WriteBurstScript(w.path("script.txt"));
    long peak = 0;
    double fps = 0, cpu = 0, frameSeconds = 0;
    for (auto _ : state) {
        w.ClearData();
        const Run run = RunInWindow({App(), "--script", w.path("script.txt"), "--data-dir", w.path("data"), "--now",
                                     "2026-06-15T12:00:00Z", "--seed", "1"},
                                    w.path("presents"));
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        if (!MeasureBurst(run.presents, &fps, &cpu, &frameSeconds)) {
            state.SkipWithError("the burst did not fill its 10 s");
            break;
        }
        state.SetIterationTime(frameSeconds);
        peak = std::max(peak, run.peakBytes);
    }
    state.counters["presented_fps"] = fps;
    state.counters["cpu_percent"] = cpu;
    state.counters["window_peak_MiB"] = MiB(peak);
    state.SetLabel("goal < 16.7 ms a presented frame");
}
BENCHMARK(BM_WindowTapBurst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // Interleaved, the minimal program's runs and the game's share the machine's ups and downs; a later
    // argument may still say otherwise.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    VirtualDisplay display;
    if (display.Start(&gDisplayError)) gDisplay = &display;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
