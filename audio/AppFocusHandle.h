#pragma once
// Where host code tells the keyed clip library that the application lost or regained focus (the browser
// host does; on the phone nothing does).
#include "platform/engine/Signal.h"

namespace engine {
class Engine;
}

class AppFocusHandle {
public:
    static engine::Signal<> OnFocus;
    static engine::Signal<> OnUnfocus;

    static void Focus();
    static void UnFocus();
    static void Initialize() { _isInitialize = true; }
    // Arranges for Initialize to run when the engine's first scene has loaded.
    static void InitializeAfterFirstScene(engine::Engine& engine);
    static bool IsInitialized() { return _isInitialize; }

    static void ResetStatics();

private:
    static bool _isInitialize;
};
