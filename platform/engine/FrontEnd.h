#pragma once
// What a back end does for the runner: feed input, time the frames, show them, capture them.
#include <string>

namespace engine {

class Engine;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    virtual bool Open(Engine& engine, std::string* error) = 0;
    // Reads pending events into the engine's input and lifecycle; false once the user asked to close.
    virtual bool PumpEvents(Engine& engine) = 0;
    // Seconds of game time the next frame covers (waits first when the front end paces frames).
    virtual float NextFrameDelta(Engine& engine) = 0;
    virtual void Present(Engine& engine) = 0;
    virtual bool Screenshot(Engine& engine, const std::string& path, std::string* error) = 0;
    virtual bool realTime() const = 0;
};

}  // namespace engine
