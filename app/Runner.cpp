#include "app/Runner.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "app/DataDir.h"
#include "scenes/Scenes.h"

namespace app {

Runner::Runner(Options options) : options_(std::move(options)), engine_(std::make_unique<engine::Engine>()) {}

Runner::~Runner() = default;

bool Runner::Prepare(std::string* error) {
    if (!options_.scriptPath.empty()) {
        script_ = LoadScript(options_.scriptPath);
        if (!script_.error.empty()) {
            *error = options_.scriptPath + ": " + script_.error;
            return false;
        }
    }
    auto& app = engine_->application();
    app.persistentDataPath = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    while (app.persistentDataPath.size() > 1 && app.persistentDataPath.back() == '/') app.persistentDataPath.pop_back();
    if (!EnsureDirectory(app.persistentDataPath, error)) return false;

    app.headless = options_.headless;
    app.systemLanguage = options_.lang == "ru"   ? int(engine::SystemLanguage::Russian)
                         : options_.lang == "en" ? int(engine::SystemLanguage::English)
                                                 : SystemLanguageFromEnvironment();
    engine_->random().Seed(options_.seed ? *options_.seed : std::random_device{}());

    // Headless runs and runs given a start time use a clock that moves with game time, so they repeat.
    if (options_.headless || options_.now) {
        double start = options_.now ? *options_.now : engine::SystemClock().UtcNowSeconds();
        engine_->SetClock(std::make_unique<engine::SimulatedClock>(start, engine::SystemLocalOffsetSeconds(start)));
    }
    engine_->log().sink = [](const engine::LogLine& l) {
        std::fprintf(stderr, "[%s] %s\n", engine::LevelName(l.level), l.text.c_str());
    };
    scenes::RegisterScenes(*engine_);
    return true;
}

void Runner::StepFrame(engine::FrontEnd& fe) {
    if (!open_) return;
    if (!fe.PumpEvents(*engine_)) {
        Quit();
        return;
    }
    engine_->Step(fe.NextFrameDelta(*engine_));
    fe.Present(*engine_);
    if (engine_->application().quitRequested) open_ = false;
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

void Runner::Quit() {
    if (!engine_->application().quitRequested) engine_->SendApplicationQuit();
    open_ = false;
}

bool Runner::Execute(const ScriptCommand& c, engine::FrontEnd& fe, std::string* error) {
    using Kind = ScriptCommand::Kind;
    auto& input = engine_->input();
    switch (c.kind) {
        case Kind::Wait:
            StepFor(c.number, fe);
            return true;
        case Kind::Frames:
            StepFrames(int64_t(c.number), fe);
            return true;
        case Kind::Tap:
        case Kind::TapObject: {
            engine::Vec2 at{float(c.x), float(c.y)};
            if (c.kind == Kind::TapObject) {
                // Objects are placed by their start steps: before the first frame there is nothing to tap yet.
                if (engine_->time().frameCount == 0) StepFrame(fe);
                auto& locate = engine_->application().locateOnScreen;
                auto p = locate ? locate(c.text) : std::nullopt;
                if (!p) {
                    *error = "tap-object " + c.text + ": nothing to hit";
                    return false;
                }
                at = *p;
            }
            input.Press(at);
            StepFrame(fe);
            input.Release(at);
            StepFrame(fe);
            return true;
        }
        case Kind::Key:
            input.PressKey(c.text);
            StepFrame(fe);
            return true;
        case Kind::Pause:
            engine_->SendApplicationPause(true);
            return true;
        case Kind::Resume:
            engine_->SendApplicationPause(false);
            return true;
        case Kind::Clock:
            engine_->clock().Shift(c.number);
            return true;
        case Kind::Shot:
            return fe.Screenshot(*engine_, c.text, error) || (error->insert(0, "shot " + c.text + ": "), false);
        case Kind::Quit:
            Quit();
            return true;
        case Kind::AdClose:
        case Kind::AdFinish: {
            auto& serve = engine_->application().serviceCommand;
            std::string name = c.kind == Kind::AdClose ? "ad-close" : "ad-finish";
            if (!serve) {
                *error = name + ": no advert is showing";
                return false;
            }
            return serve(name, error);
        }
    }
    return true;
}

int Runner::Run(engine::FrontEnd& fe) {
    std::string error;
    if (!fe.Open(*engine_, &error)) {
        std::fprintf(stderr, "dragonegg: %s\n", error.c_str());
        return 1;
    }
    // After the front end opened, so that sound started while the scene wakes reaches the real output.
    if (!engine_->LoadSceneNow(scenes::kMainScene)) {
        std::fprintf(stderr, "dragonegg: the main scene could not be loaded\n");
        return 1;
    }
    for (const ScriptCommand& c : script_.commands) {
        if (!open_) break;
        if (!Execute(c, fe, &error)) {
            std::fprintf(stderr, "dragonegg: %s: line %d: %s\n", options_.scriptPath.c_str(), c.line, error.c_str());
            Quit();
            return 1;
        }
    }
    if (open_) {
        if (fe.realTime() && options_.scriptPath.empty()) {
            while (open_) StepFrame(fe);  // play until the window closes
        } else {
            StepFrame(fe);  // a script without quit, or no script headless: one more frame, then quit
        }
    }
    Quit();
    return 0;
}

}  // namespace app
