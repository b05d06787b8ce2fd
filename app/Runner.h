#pragma once
// Runs the game: sets up the engine from the command line, loads the main scene, and steps frames on a
// front end while an input script (if any) plays.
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

    // Prepares the engine (data directory, clock, seed, language, scenes) and reads the script.
    // Returns false with a message when the set-up cannot be done.
    bool Prepare(std::string* error);
    // Opens the front end, loads the main scene and runs until the script ends, `quit`, or the front end
    // closes. Returns the process exit code.
    int Run(engine::FrontEnd& frontEnd);

    engine::Engine& engine() { return *engine_; }
    const Script& script() const { return script_; }

private:
    bool Execute(const ScriptCommand& c, engine::FrontEnd& fe, std::string* error);
    void StepFrame(engine::FrontEnd& fe);
    bool StepFor(double seconds, engine::FrontEnd& fe);
    bool StepFrames(int64_t frames, engine::FrontEnd& fe);
    void Quit();

    Options options_;
    Script script_;
    std::unique_ptr<engine::Engine> engine_;
    bool open_ = true;  // false once the front end closed or the game quit
};

}  // namespace app
