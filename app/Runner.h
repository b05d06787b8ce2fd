#pragma once
// Runs the game: sets up the engine from the command line, loads the main scene, and steps frames on a
// front end while an input script (if any) plays.
//
// A frame is: read the front end's events (input, pause and resume, a close), step the engine, present.
// The very first frame is stepped before any event is read: nothing has been shown that input could aim
// at, and the start steps (which apply the time the game was away: the dragons' hunger, the collector's
// coins) must have run before anything (a quit, a pause) saves and stamps a new save time.
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrontEnd.h"

namespace app {

class Runner {
public:
    explicit Runner(Options options);
    ~Runner();

    // Prepares the engine (data directory, assets, clock, seed, language) and reads the script.
    // Returns false with a message when the set-up cannot be done.
    bool Prepare(std::string* error);
    // Opens the front end, registers the scenes, loads the main scene and runs until the script ends, `quit`, a stop
    // signal, or the front end closes. Returns the process exit code (128 + the signal after a stop signal).
    int Run(engine::FrontEnd& frontEnd);

    engine::Engine& engine() { return *engine_; }
    const Script& script() const { return script_; }

private:
    bool Execute(const ScriptCommand& c, engine::FrontEnd& fe, std::string* error);
    bool ExecuteTap(const ScriptCommand& c, engine::FrontEnd& fe, std::string* error);
    bool ExecuteService(const ScriptCommand& c, std::string* error);
    bool ExecuteClipboard(const ScriptCommand& c, std::string* error);
    void PrepareClock();
    void StepFrame(engine::FrontEnd& fe);
    // Until the game's scene has had its start steps: the start-up scene hands over to it at the end of its
    // first frame, and it starts in the next (a broken hand-over is given up after a few frames).
    static constexpr int kStartFrames = 4;
    bool GameStarted() const;
    void StepUntilStarted(engine::FrontEnd& fe);
    void StepFirstFrameIfNone();
    bool StepFor(double seconds, engine::FrontEnd& fe);
    bool StepFrames(int64_t frames, engine::FrontEnd& fe);
    bool CheckStopSignal();
    void Quit();
    static void QuitAtExit();

    Options options_;
    Script script_;
    std::unique_ptr<engine::Engine> engine_;
    bool open_ = true;  // false once the front end closed or the game quit
    int stopSignal_ = 0;
    int64_t sceneLoadedAt_ = -1;  // the frame at whose end the game's scene was loaded
    engine::Connection sceneLoads_;
};

}  // namespace app
