#pragma once
// What a back end does for the runner: feed input, time the frames, show them, capture them.
//
// Everything here is called on the main thread. Events the system delivers on a thread of its own (a phone
// going to the background) are only recorded there; the pause and resume notifications they stand for reach
// the engine in the next PumpEvents, so that the game's hooks (and the save a pause makes) run on the main
// thread, between frames.
#include <functional>
#include <string>
#include <utility>

namespace engine {

class Engine;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Opens what the front end shows. `prepare` readies the game meanwhile (its scenes, its first frames): a
    // window runs it on a thread of its own while the window's GL starts (a tenth of a second under a software
    // GL), touching the engine only before and after, so `prepare` must not call back into the front end; the
    // others run it once they are open. It is not run when the front end cannot open. It may be empty.
    virtual bool Open(Engine& engine, const std::function<void()>& prepare, std::string* error) = 0;
    bool Open(Engine& engine, std::string* error) { return Open(engine, nullptr, error); }
    // Reads pending events into the engine's input and delivers the pause and resume notifications that
    // arrived since the last call; false once the user asked to close or the window was lost.
    virtual bool PumpEvents(Engine& engine) = 0;
    // Seconds of game time the next frame covers (waits first when the front end paces frames).
    virtual float NextFrameDelta(Engine& engine) = 0;
    virtual void Present(Engine& engine) = 0;
    virtual bool Screenshot(Engine& engine, const std::string& path, std::string* error) = 0;
    virtual bool realTime() const = 0;

    // A key that went down, from the keyboard or a script alike: the game sees it pressed in its next frame,
    // and the screenshot key also has the next PumpEvents write "screenshot.png" into the data directory.
    void KeyDown(Engine& engine, const std::string& name);
    // The key that takes a screenshot ("F12" unless changed); empty: none does.
    void SetScreenshotKey(std::string name) { screenshotKey_ = std::move(name); }
    const std::string& screenshotKey() const { return screenshotKey_; }

protected:
    // Writes the screenshot a screenshot key asked for, and logs where it went; each front end calls it at
    // the end of its PumpEvents, so that the picture is the frame the key was pressed on.
    void TakeRequestedScreenshot(Engine& engine);

private:
    std::string screenshotKey_ = "F12";
    bool screenshotRequested_ = false;
};

}  // namespace engine
