/*
 * Passes key presses to the engine's input and latches a screenshot request, which a later call
 * turns into one picture however often the key was pressed.
 */
#include "platform/engine/FrontEnd.h"

#include "platform/engine/Engine.h"

namespace engine {

void FrontEnd::KeyDown(Engine& engine, const std::string& name) {
    engine.input().PressKey(name);
    if (!screenshotKey_.empty() && name == screenshotKey_) screenshotRequested_ = true;
}

void FrontEnd::TakeRequestedScreenshot(Engine& engine) {
    if (!screenshotRequested_) return;
    // Cleared before the capture, so a failure is logged once, not retried.
    screenshotRequested_ = false;
    std::string path = engine.application().persistentDataPath + "/screenshot.png", error;
    if (Screenshot(engine, path, &error))
        engine.log().Info("screenshot written to " + path);
    else
        engine.log().Error("screenshot: " + error);
}

}  // namespace engine
