/*
 * Keeps a single component across scene loads and turns the focus signals into pausing and
 * resuming the audio listener. _isFocused lets only a real change through, so a repeated signal
 * does nothing.
 */
#include "audio/AudioAutoPause.h"

#include "audio/AppFocusHandle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/audio/AudioSource.h"

engine::Ref<AudioAutoPause> AudioAutoPause::_instance;
static const engine::StaticReset kReset{"AudioAutoPause", &AudioAutoPause::ResetStatics};

void AudioAutoPause::Awake() {
    engine::Debug::Log("### AudioAutoPause ");
    if (_instance) {
        // The first instance stays; a later one takes its whole game object with it.
        engine().Destroy(&gameObject());
        return;
    }
    _instance = this;
    engine().DontDestroyOnLoad(&gameObject());
}

void AudioAutoPause::OnEnable() {
    _focus = AppFocusHandle::OnFocus.Connect([this] { Focus(); });
    _unfocus = AppFocusHandle::OnUnfocus.Connect([this] { UnFocus(); });
}

// The connected lambdas hold `this`, so they must not stay connected while the component is
// disabled.
void AudioAutoPause::OnDisable() {
    _focus.disconnect();
    _unfocus.disconnect();
}

void AudioAutoPause::UnFocus() {
    if (!_isFocused) return;
    engine::AudioListener::SetPause(true);
    engine::Debug::Log("Pause Audio");
    _isFocused = false;
}

void AudioAutoPause::Focus() {
    if (_isFocused) return;
    engine::AudioListener::SetPause(false);
    engine::Debug::Log("Unpause Audio");
    _isFocused = true;
}
