/*
 * Implements the focus signals once for both handles, with separate statics for each `Self`, so a
 * listener on one never hears the other. The host's calls go straight to the matching signal, and
 * initialization hangs on the engine's scene-change signal until it has fired once. The
 * definitions live here, so each handle needs an explicit instantiation at the end.
 */
#include "audio/FocusHandle.h"

#include "audio/AppFocusHandle.h"
#include "audio/AudioFocus.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

template <class Self>
engine::Signal<> FocusHandle<Self>::OnFocus;
template <class Self>
engine::Signal<> FocusHandle<Self>::OnUnfocus;
template <class Self>
bool FocusHandle<Self>::_isInitialize = false;
template <class Self>
engine::Connection FocusHandle<Self>::_firstScene;

template <class Self>
void FocusHandle<Self>::Focus() {
    if (OnFocus.size() > 0) OnFocus.Emit();
}

template <class Self>
void FocusHandle<Self>::UnFocus() {
    if (OnUnfocus.size() > 0) OnUnfocus.Emit();
}

template <class Self>
void FocusHandle<Self>::Initialize() {
    if (const char* line = Self::kInitializeLog) engine::Debug::Log(line);
    _isInitialize = true;
}

template <class Self>
void FocusHandle<Self>::InitializeAfterFirstScene(engine::Engine& engine) {
    // The connection is kept in a static so that the lambda, which captures nothing, can
    // disconnect itself after the first scene change.
    _firstScene = engine.activeSceneChanged.Connect([](const std::string&, const std::string&) {
        if (!_isInitialize) Initialize();
        _firstScene.disconnect();
    });
}

template <class Self>
bool FocusHandle<Self>::IsInitialized() {
    return _isInitialize;
}

template <class Self>
void FocusHandle<Self>::ResetStatics() {
    // Assigning fresh signals drops the listeners connected so far; they have to connect again to
    // hear later focus changes.
    OnFocus = engine::Signal<>();
    OnUnfocus = engine::Signal<>();
    _isInitialize = false;
    _firstScene = engine::Connection();
}

template class FocusHandle<AudioFocus>;
template class FocusHandle<AppFocusHandle>;

static const engine::StaticReset kAudioFocusReset{"AudioFocus", &AudioFocus::ResetStatics};
static const engine::StaticReset kAppFocusHandleReset{"AppFocusHandle", &AppFocusHandle::ResetStatics};
