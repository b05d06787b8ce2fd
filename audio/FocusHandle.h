#pragma once
// Where the host tells a part of the game's audio that the application lost or regained focus: native host
// code calls Focus / UnFocus, the game itself never does. The game has two of these, alike in everything but
// their listeners, which must never mix: AudioFocus for the sound switch (AudioManager) and AppFocusHandle for
// the keyed clip library (SourceAudio, AudioAutoPause). Each is this one shape over its own statics; `Self`
// names it and says what Initialize logs (Self::kInitializeLog, or nullptr for nothing).
#include "platform/engine/Signal.h"

namespace engine {
class Engine;
}

template <class Self>
class FocusHandle {
public:
    static engine::Signal<> OnFocus;
    static engine::Signal<> OnUnfocus;

    static void Focus();
    static void UnFocus();
    // Runs once, after the first scene has loaded.
    static void Initialize();
    // Arranges for Initialize to run when the engine's first scene has loaded.
    static void InitializeAfterFirstScene(engine::Engine& engine);
    static bool IsInitialized();

    static void ResetStatics();

private:
    static bool _isInitialize;
    static engine::Connection _firstScene;
};

// Both are made in FocusHandle.cpp, beside their statics and the resets of those statics.
class AudioFocus;
class AppFocusHandle;
extern template class FocusHandle<AudioFocus>;
extern template class FocusHandle<AppFocusHandle>;
