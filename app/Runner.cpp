#include "app/Runner.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>

#include "app/Assets.h"
#include "app/DataDir.h"
#include "app/Echo.h"
#include "app/SceneDump.h"
#include "app/Signals.h"
#include "platform/file/Write.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

constexpr float kQuitFrameSeconds = 1.0f / 60.0f;

// The runner whose run is under way, and the thread it runs on, for an exit that a library makes underneath
// it (Xlib ends the process when the display's connection is lost).
Runner* gRunning = nullptr;
std::thread::id gRunningThread;

const char* SignalName(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

}  // namespace

Runner::Runner(Options options) : options_(std::move(options)), engine_(std::make_unique<engine::Engine>()) {}

Runner::~Runner() {
    if (gRunning == this) gRunning = nullptr;
}

bool Runner::Prepare(std::string* error) {
    if (!options_.scriptPath.empty()) {
        script_ = LoadScript(options_.scriptPath, options_.dev);
        if (!script_.error.empty()) {
            *error = Echo(options_.scriptPath) + ": " + script_.error;
            return false;
        }
    }
    auto& app = engine_->application();
    app.persistentDataPath = ChosenDataDir(options_.dataDir);
    if (!EnsureDirectory(app.persistentDataPath, error)) return false;
    AssetsSearch assets = FindAssets(ExecutablePath(), std::getenv("DRAGONEGG_ASSETS"), DRAGONEGG_ASSETS_DIR);
    if (assets.dir.empty()) {
        *error = assets.error;
        return false;
    }
    app.assetsPath = assets.dir;

    app.headless = options_.headless;
    app.developerMode = options_.dev;
    app.systemLanguage = options_.lang == "ru"   ? int(engine::SystemLanguage::Russian)
                         : options_.lang == "en" ? int(engine::SystemLanguage::English)
                                                 : SystemLanguageFromEnvironment();
    engine_->random().Seed(options_.seed ? *options_.seed : std::random_device{}());
    PrepareClock();
    engine_->log().sink = [](const engine::LogLine& l) {
        std::fprintf(stderr, "[%s] %s\n", engine::LevelName(l.level), l.text.c_str());
    };
    engine_->log().Info("game assets: " + app.assetsPath);
    return true;
}

// The device clock is the only "now" the game reads. Headless runs and runs given a start time use a clock
// that moves with game time, so they repeat; a headless run keeps local time in UTC unless TZ names a zone,
// so that a script sees the same local dates (the daily reward, advert waits) on every machine.
void Runner::PrepareClock() {
    if (!options_.headless && !options_.now) return;  // the window's clock is the system's
    double start = options_.now ? *options_.now : engine::SystemClock().UtcNowSeconds();
    tzset();  // TZ as it is now, not as the C library first saw it
    auto clock = std::make_unique<engine::SimulatedClock>(start, 0);
    if (!options_.headless || std::getenv("TZ")) clock->FollowSystemZone();
    engine_->SetClock(std::move(clock));
}

void Runner::StepFrame(engine::FrontEnd& fe) {
    if (!open_) return;
    const bool first = engine_->time().frameCount == 0;
    if (!first && !fe.PumpEvents(*engine_)) {
        Quit();
        return;
    }
    engine_->Step(fe.NextFrameDelta(*engine_));
    if (first && !fe.PumpEvents(*engine_)) {
        Quit();
        return;
    }
    if (!engine_->sceneLoadedAtEndOfStep()) fe.Present(*engine_);
    if (engine_->application().quitRequested) open_ = false;
    CheckStopSignal();
}

bool Runner::StepFrames(int64_t frames, engine::FrontEnd& fe) {
    for (int64_t i = 0; i < frames && open_; ++i) StepFrame(fe);
    return open_;
}

bool Runner::StepFor(double seconds, engine::FrontEnd& fe) {
    double until = engine_->time().time + seconds - 1e-6;
    while (open_ && engine_->time().time < until) StepFrame(fe);
    return open_;
}

bool Runner::GameStarted() const { return sceneLoadedAt_ >= 0 && engine_->time().frameCount > sceneLoadedAt_; }

void Runner::StepUntilStarted(engine::FrontEnd& fe) {
    for (int i = 0; i < kStartFrames && open_ && !GameStarted(); ++i) StepFrame(fe);
}

void Runner::StepFirstFrameIfNone() {
    for (int i = 0; i < kStartFrames && !GameStarted(); ++i) engine_->Step(kQuitFrameSeconds);
}

bool Runner::CheckStopSignal() {
    if (stopSignal_ == 0 && open_) {
        if (int s = StopSignal()) {
            stopSignal_ = s;
            engine_->log().Info(std::string("stopping on ") + SignalName(s));
            Quit();
        }
    }
    return stopSignal_ != 0;
}

void Runner::Quit() {
    if (!engine_->application().quitRequested) {
        StepFirstFrameIfNone();
        engine_->SendApplicationQuit();
    }
    open_ = false;
}

void Runner::QuitAtExit() {
    // From another thread the game cannot be touched safely; the last interval's save is all there is then.
    if (!gRunning || !gRunning->open_ || std::this_thread::get_id() != gRunningThread) return;
    gRunning->engine_->log().Error("the program is being ended underneath the game; saving first");
    gRunning->Quit();
}

bool Runner::ExecuteTap(const ScriptCommand& c, engine::FrontEnd& fe, std::string* error) {
    using Kind = ScriptCommand::Kind;
    engine::Vec2 at{float(c.x), float(c.y)};
    if (c.kind == Kind::TapObject) {
        // Objects are placed by their start steps: before the scene's first frame there is nothing to tap yet.
        StepUntilStarted(fe);
        auto& locate = engine_->application().locateOnScreen;
        auto p = locate ? locate(c.text) : std::nullopt;
        if (!p) {
            *error = "tap-object " + Echo(c.text) + ": nothing to hit";
            return false;
        }
        at = *p;
    }
    auto& input = engine_->input();
    input.Press(at);
    StepFrame(fe);
    input.Release(at);
    StepFrame(fe);
    return true;
}

bool Runner::ExecuteService(const ScriptCommand& c, std::string* error) {
    auto& serve = engine_->application().serviceCommand;
    std::string name = c.kind == ScriptCommand::Kind::AdClose ? "ad-close" : "ad-finish";
    if (!serve) {
        *error = name + ": no advert is showing";
        return false;
    }
    return serve(name, error);
}

bool Runner::ExecuteClipboard(const ScriptCommand& c, std::string* error) {
    const engine::Application& app = engine_->application();
    if (c.kind == ScriptCommand::Kind::ClipboardSet) {
        if (app.setClipboardText && app.setClipboardText(c.text)) return true;
        *error = "clipboard-set: the clipboard cannot be written";
        return false;
    }
    std::optional<std::string> text = app.clipboardText ? app.clipboardText() : std::nullopt;
    if (!text) {
        *error = "clipboard-save: the clipboard holds no text";
        return false;
    }
    fileio::Result<fileio::Written> written = fileio::WriteFileAtomically(c.text, std::string_view(*text));
    if (!written) {
        *error = "clipboard-save: " + written.message();
        return false;
    }
    return true;
}

bool Runner::Execute(const ScriptCommand& c, engine::FrontEnd& fe, std::string* error) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Wait:
            StepFor(c.number, fe);
            return true;
        case Kind::Frames:
            StepFrames(int64_t(c.number), fe);
            return true;
        case Kind::Tap:
        case Kind::TapObject:
            return ExecuteTap(c, fe, error);
        case Kind::Key:
            // The same way as the window's keys: the screenshot key takes its screenshot here too.
            fe.KeyDown(*engine_, c.text);
            StepFrame(fe);
            return true;
        case Kind::Pause:
        case Kind::Resume:
            // A pause saves: not before the start steps have applied the time away.
            StepUntilStarted(fe);
            if (open_) engine_->SendApplicationPause(c.kind == Kind::Pause);
            return true;
        case Kind::Clock:
            engine_->clock().Shift(c.number);
            return true;
        case Kind::Shot:
            return fe.Screenshot(*engine_, c.text, error) || (error->insert(0, "shot " + Echo(c.text) + ": "), false);
        case Kind::DumpScene:
            StepUntilStarted(fe);
            return DumpScene(*engine_, c.text, error) || (error->insert(0, "dump-scene: "), false);
        case Kind::Quit:
            Quit();
            return true;
        case Kind::AdClose:
        case Kind::AdFinish:
            return ExecuteService(c, error);
        case Kind::ClipboardSet:
        case Kind::ClipboardSave:
            return ExecuteClipboard(c, error);
        case Kind::Dev: {
            auto& dev = engine_->application().developerCommand;
            if (!dev) {
                *error = "dev " + c.text + ": this scene has no developer operations";
                return false;
            }
            return dev(c.text, int(c.number), error);
        }
    }
    return true;
}

int Runner::Run(engine::FrontEnd& fe) {
    std::string error;
    bool loaded = false;
    // While a window opens, the game takes its first steps (on the window's other thread, see FrontEnd::Open)
    // and the window's first frame shows where they got to: the game shows sooner. Elsewhere it only loads,
    // and a script's first command meets the game at its frame 0 as always.
    const bool stepWhileOpening = fe.realTime();
    auto prepare = [&] {
        scenes::RegisterScenes(*engine_);
        sceneLoads_ = engine_->activeSceneChanged.Connect([this](const std::string&, const std::string& now) {
            if (now != scenes::kStartScene) sceneLoadedAt_ = engine_->time().frameCount;
        });
        loaded = engine_->LoadSceneNow(scenes::kStartScene);
        if (loaded && stepWhileOpening) StepFirstFrameIfNone();
    };
    if (!fe.Open(*engine_, prepare, &error)) {
        std::fprintf(stderr, "dragonegg: %s\n", error.c_str());
        if (loaded) Quit();  // the window could not draw after all: the session begun ends as any other does
        return 1;
    }
    if (!loaded) {
        std::fprintf(stderr, "dragonegg: the start-up scene could not be loaded\n");
        return 1;
    }
    if (GameStarted() && !engine_->sceneLoadedAtEndOfStep()) fe.Present(*engine_);  // the steps taken meanwhile
    static const bool exitHookInstalled = std::atexit(&Runner::QuitAtExit) == 0;
    (void)exitHookInstalled;
    gRunning = this;
    gRunningThread = std::this_thread::get_id();
    int code = 0;
    for (const ScriptCommand& c : script_.commands) {
        if (!open_ || CheckStopSignal()) break;
        if (!Execute(c, fe, &error)) {
            std::fprintf(stderr, "dragonegg: %s: line %d: %s\n", Echo(options_.scriptPath).c_str(), c.line,
                         error.c_str());
            code = 1;
            break;
        }
    }
    if (code == 0 && open_ && !CheckStopSignal()) {
        if (fe.realTime() && options_.scriptPath.empty()) {
            while (open_) StepFrame(fe);  // play until the window closes
        } else {
            StepFrame(fe);  // a script without quit, or no script headless: one more frame, then quit
        }
    }
    Quit();
    gRunning = nullptr;
    return stopSignal_ ? 128 + stopSignal_ : code;
}

}  // namespace app
