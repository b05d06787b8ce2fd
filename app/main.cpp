// dragonegg: the game. See --help.
#include <malloc.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataDir.h"
#include "app/FrontEnds.h"
#include "app/Runner.h"
#include "app/Signals.h"
#include "platform/file/Write.h"
#include "scenes/AudioSetup.h"

namespace {

// False when another copy holds the data directory, said in one line. A directory that cannot be made is
// left for the runner to report; a lock that cannot be taken for another reason only costs the guard.
bool HoldDataDirectory(const app::Options& o, std::optional<app::DirLock>* held) {
    const std::string dir = app::ChosenDataDir(o.dataDir);
    std::string error;
    if (!app::EnsureDirectory(dir, &error)) return true;
    fileio::Result<app::DirLock> lock = app::LockDataDirectory(dir);
    if (lock) {
        held->emplace(std::move(lock).value());
        // With the lock held no write of the game is under way here, so what a kill in the middle of a save
        // left (its temporary file) can go, instead of piling up one crash after another. A directory that
        // cannot be listed only goes untidied.
        static_cast<void>(fileio::RemoveLeftoverTemps(dir));
        return true;
    }
    if (lock.kind() == fileio::ErrorKind::InUse) {
        std::fprintf(stderr, "dragonegg: %s\n", lock.message().c_str());
        return false;
    }
    std::fprintf(stderr, "dragonegg: running without the data directory's lock: %s\n", lock.message().c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A fixed threshold keeps every large buffer (a sound's synthesis, a picture painted, a layer drawn) in
    // pages of its own that go back to the system when it is freed. glibc would otherwise raise the threshold
    // after the first such free and keep the later ones in the heap, resident for the whole run. 256 KiB is
    // above what the window allocates and frees every frame (at 64 KiB, frames map and unmap pages).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "dragonegg: %s (dragonegg --help lists the options)\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& o = parsed.options;
    if (o.help) {
        std::printf("%s", app::HelpText().c_str());
        return 0;
    }
    if (o.version) {
        std::printf("dragonegg %s\n", DRAGONEGG_VERSION);
        return 0;
    }
    if (!o.exportSoundsDir.empty()) return app::ExportSounds(o.exportSoundsDir);

    // Before any window opens: SDL leaves the handlers a program installed itself alone.
    app::InstallStopSignals();
    // Then: a second copy over the same directory would save over this one's progress, so it stops before
    // it sets anything up. Declared before the runner, the lock outlasts the game's last write.
    std::optional<app::DirLock> dataLock;
    if (!HoldDataDirectory(o, &dataLock)) return 1;
    app::Runner runner(o);
    std::string error;
    if (!runner.Prepare(&error)) {
        std::fprintf(stderr, "dragonegg: %s\n", error.c_str());
        return runner.script().error.empty() ? 1 : 2;
    }
    // The window's sounds take about as long to make as the window takes to open: both at once.
    if (!o.headless) scenes::StartSynthesizingGameSounds();
    std::unique_ptr<engine::FrontEnd> frontEnd = app::MakeFrontEnd(o, &error);
    if (!frontEnd) {
        std::fprintf(stderr, "dragonegg: %s\n", error.c_str());
        return 1;
    }
    return runner.Run(*frontEnd);
}
