#pragma once
// The front end with no window and no sound: frames of exactly 1/60 s of game time, as fast as they run.
// Keys come only from scripts; the screenshot key draws through the off-screen capture like `shot`. The
// clipboard is the front end's own text in memory, so that copying and pasting work the same as in the
// window and a script can set it and read it back.
#include <functional>
#include <string>

#include "platform/engine/FrontEnd.h"

namespace engine {

class HeadlessFrontEnd : public FrontEnd {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Draws the current frame into a PNG; set when an off-screen renderer is built in.
    using Capture = std::function<bool(Engine&, const std::string& path, std::string* error)>;
    explicit HeadlessFrontEnd(Capture capture = nullptr) : capture_(std::move(capture)) {}

    using FrontEnd::Open;
    bool Open(Engine& engine, const std::function<void()>& prepare, std::string* error) override;
    bool PumpEvents(Engine& engine) override;
    float NextFrameDelta(Engine&) override { return kFrameSeconds; }
    void Present(Engine&) override {}
    bool Screenshot(Engine& engine, const std::string& path, std::string* error) override;
    bool realTime() const override { return false; }

private:
    Capture capture_;
    std::string clipboard_;
};

}  // namespace engine
