/*
 * Polls a key each frame and hands the capture to a function the front end may or may not supply,
 * logging the outcome either way.
 */
#include "effects/ScreenShot.h"

#include "platform/engine/Engine.h"

void ScreenShot::Update() {
    if (screenShotButton.empty() || !engine::Input::GetKeyDown(screenShotButton)) return;
    engine::Application& app = engine().application();
    // Tested first because calling an empty function would throw.
    if (!app.captureScreenshot) {
        engine::Debug::LogError("ScreenShot: this front end cannot capture the screen");
        return;
    }
    std::string error;
    if (app.captureScreenshot(app.persistentDataPath + "/" + kFileName, &error))
        engine::Debug::Log("A screenshot was taken!");
    else
        engine::Debug::LogError("ScreenShot: " + error);
}
