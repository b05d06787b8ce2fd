#pragma once
// Game time: advances only when the engine steps a frame.
#include <cstdint>

namespace engine {

struct GameTime {
    float deltaTime = 0;              // seconds the current frame covers
    double time = 0;                  // seconds of game time since start, up to the current frame
    int64_t frameCount = 0;           // frames stepped so far
    float fixedDeltaTime = 0.02f;     // the physics step
    int targetFrameRate = -1;         // frames a second the front end aims for; -1 means its own default
    double realtimeSinceStartup = 0;  // set by the front end; equals time when headless
};

// The static entry points game code uses, reading the current engine.
struct Time {
    static float deltaTime();
    static float time();
    static double timeAsDouble();
    static int64_t frameCount();
    static float fixedDeltaTime();
};

}  // namespace engine
