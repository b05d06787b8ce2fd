#include "app/Signals.h"

#include <atomic>
#include <csignal>

namespace app {
namespace {

// A lock-free atomic is safe to store from a signal handler; a mutex or the log would not be.
std::atomic<int> gStopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void NoteStopSignal(int signal) { gStopSignal.store(signal, std::memory_order_relaxed); }

}  // namespace

void InstallStopSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    // Restarted system calls: a signal must not turn a file write into a failure.
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
    // A write past the file-size limit (ulimit -f) then fails with EFBIG, which the save reports and
    // survives (the previous save stays), instead of the signal's default ending the game on the spot.
    sigaction(SIGXFSZ, &ignore, nullptr);
}

int StopSignal() { return gStopSignal.load(std::memory_order_relaxed); }

void ClearStopSignal() { gStopSignal.store(0, std::memory_order_relaxed); }

}  // namespace app
