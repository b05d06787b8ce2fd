// Preloaded (LD_PRELOAD) into a window program by bench_window_bench, so that the game is measured as it ships,
// with nothing of its own added: every SDL_RenderPresent goes on to SDL and then appends one record to the file
// DRAGONEGG_PRESENT_LOG names, two 64-bit counts of nanoseconds: the monotonic clock when the present returned
// (the clock the benchmark read when it started the process) and the CPU time the whole process, every
// thread, had used by then. A write a frame costs a microsecond or two against a frame's 16 ms.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

using PresentFunction = void (*)(void*);

int64_t Nanoseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

int LogFile() {
    static const int fd = [] {
        const char* path = std::getenv("DRAGONEGG_PRESENT_LOG");
        return path && *path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
    }();
    return fd;
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto real = reinterpret_cast<PresentFunction>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    const int64_t record[2] = {Nanoseconds(CLOCK_MONOTONIC), Nanoseconds(CLOCK_PROCESS_CPUTIME_ID)};
    if (LogFile() >= 0 && write(LogFile(), record, sizeof record) != ssize_t(sizeof record)) {
        // A short write leaves the log unreadable as records; the benchmark then says the run failed.
    }
}
