/*
 * Passes focus changes on to whoever is connected to the two signals, and runs a one-time
 * initialization on the first scene change after InitializeAfterFirstScene. ResetStatics puts the
 * signals, the flag and the pending connection back to their starting state.
 */
#include "audio/AudioFocus.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

engine::Signal<> AudioFocus::OnFocus;
engine::Signal<> AudioFocus::OnUnfocus;
bool AudioFocus::_isInitialize = false;
static const engine::StaticReset kReset{"AudioFocus", &AudioFocus::ResetStatics};

namespace {
engine::Connection gFirstScene;
}

void AudioFocus::Focus() {
    if (OnFocus.size() > 0) OnFocus.Emit();
}

void AudioFocus::UnFocus() {
    if (OnUnfocus.size() > 0) OnUnfocus.Emit();
}

void AudioFocus::Initialize() {
    engine::Debug::Log("### AudioFocus Initialize()");
    _isInitialize = true;
}

void AudioFocus::InitializeAfterFirstScene(engine::Engine& engine) {
    gFirstScene = engine.activeSceneChanged.Connect([](const std::string&, const std::string&) {
        // The flag keeps an Initialize that was already called directly from running twice.
        if (!_isInitialize) Initialize();
        gFirstScene.disconnect();
    });
}

void AudioFocus::ResetStatics() {
    OnFocus = engine::Signal<>();
    OnUnfocus = engine::Signal<>();
    _isInitialize = false;
    gFirstScene = engine::Connection();
}
