#pragma once
// What the game asks of the running application: where its files live, which platform and language,
// and how to capture the screen.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace engine {

// The engine's numbers for platforms and languages.
enum class RuntimePlatform { IPhonePlayer = 8, Android = 11, LinuxPlayer = 13, LinuxEditor = 16 };

enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Ukrainian = 37,
    Unknown = 42
};

struct Application {
    std::string persistentDataPath;
    // The folder of the game's data assets (eggs.json, translations.json, ...), chosen when the program
    // starts: the scenes read their data from here.
    std::string assetsPath;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int systemLanguage = int(SystemLanguage::English);
    bool headless = true;
    int screenWidth = 540;
    int screenHeight = 960;
    bool quitRequested = false;
    // Started for development (--dev): the scene shows its test panel and scripts may use the developer
    // operations.
    bool developerMode = false;
    // Writes the current frame as a PNG; empty when the front end cannot draw.
    std::function<bool(const std::string& path, std::string* error)> captureScreenshot;
    // The screen point (pixels, origin top left) of a named world object's centre or UI element's centre;
    // empty when nothing of that name can be hit. Filled by the scene's camera and canvas.
    std::function<std::optional<Vec2>(const std::string& name)> locateOnScreen;
    // The frame rate to fall to once nobody has touched the screen or the keys for kIdleSeconds; 0 keeps
    // the usual rate. The window's pacing honours it (battery saver); headless runs ignore it.
    static constexpr double kIdleSeconds = 10.0;
    int idleFrameRate = 0;
    // The system clipboard as text, where the front end has one (the window); empty functions headless.
    std::function<bool(const std::string& text)> setClipboardText;
    std::function<std::optional<std::string>()> clipboardText;
    // Script commands served by a platform service rather than the runner (for example "ad-close").
    std::function<bool(const std::string& command, std::string* error)> serviceCommand;
    // The game's developer operations for scripts ("add-coins" with its amount, "crack", ...); filled by the
    // scene that offers them, empty elsewhere.
    std::function<bool(const std::string& operation, int amount, std::string* error)> developerCommand;
};

}  // namespace engine
