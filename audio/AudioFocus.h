#pragma once
// Where the host tells the game's audio that the application lost or regained focus. Native host code
// calls Focus / UnFocus; the game itself never does.
#include "platform/engine/Signal.h"

namespace engine {
class Engine;
}

class AudioFocus {
public:
    static engine::Signal<> OnFocus;
    static engine::Signal<> OnUnfocus;

    static void Focus();
    static void UnFocus();
    // Runs once, after the first scene has loaded.
    static void Initialize();
    // Arranges for Initialize to run when the engine's first scene has loaded.
    static void InitializeAfterFirstScene(engine::Engine& engine);
    static bool IsInitialized() { return _isInitialize; }

    static void ResetStatics();

private:
    static bool _isInitialize;
};
