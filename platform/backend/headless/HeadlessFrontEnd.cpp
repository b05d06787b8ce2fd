/*
 * Gives the engine's application in-memory replacements for what a window would offer, then runs
 * the caller's preparation, which can therefore already use them. Each later pump just serves a
 * requested screenshot, through the capture handed to the constructor.
 */
#include "platform/backend/headless/HeadlessFrontEnd.h"

#include "platform/engine/Engine.h"

namespace engine {

bool HeadlessFrontEnd::Open(Engine& engine, const std::function<void()>& prepare, std::string*) {
    engine.application().headless = true;
    // The stored lambdas keep the addresses of this front end and the engine, so both must outlive
    // the last call made through them.
    engine.application().captureScreenshot = [this, &engine](const std::string& path, std::string* error) {
        return Screenshot(engine, path, error);
    };
    engine.application().setClipboardText = [this](const std::string& text) {
        clipboard_ = text;
        return true;
    };
    engine.application().clipboardText = [this]() -> std::optional<std::string> { return clipboard_; };
    if (prepare) prepare();
    return true;
}

bool HeadlessFrontEnd::PumpEvents(Engine& engine) {
    TakeRequestedScreenshot(engine);
    return true;
}

bool HeadlessFrontEnd::Screenshot(Engine& engine, const std::string& path, std::string* error) {
    if (!capture_) {
        if (error) *error = "no renderer";
        return false;
    }
    return capture_(engine, path, error);
}

}  // namespace engine
