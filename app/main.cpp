// dragonegg: the game. See --help.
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

int main(int argc, char** argv) {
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
    // Declared before the runner, so that the lock outlasts the game's last write as the runner goes.
    std::optional<fileio::DirLock> dataLock;
    app::Runner runner(o);
    std::string error;
    if (!runner.Prepare(&error)) {
        std::fprintf(stderr, "dragonegg: %s\n", error.c_str());
        return runner.script().error.empty() ? 1 : 2;
    }
    // Before anything reads or writes the data directory: a second copy would save over this one's progress.
    fileio::Result<fileio::DirLock> lock = app::LockDataDirectory(runner.engine().application().persistentDataPath);
    if (!lock && lock.kind() == fileio::ErrorKind::InUse) {
        std::fprintf(stderr, "dragonegg: %s\n", lock.message().c_str());
        return 1;
    }
    if (lock)
        dataLock.emplace(std::move(lock).value());
    else
        std::fprintf(stderr, "dragonegg: running without the data directory's lock: %s\n", lock.message().c_str());
    std::unique_ptr<engine::FrontEnd> frontEnd = app::MakeFrontEnd(o, &error);
    if (!frontEnd) {
        std::fprintf(stderr, "dragonegg: %s\n", error.c_str());
        return 1;
    }
    return runner.Run(*frontEnd);
}
