/*
 * Holds the focus signals and runs the initialization once, at the first change of the active
 * scene. ResetStatics puts the signals, the flag and that pending connection back to their
 * starting state.
 */
#include "audio/AppFocusHandle.h"

#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

engine::Signal<> AppFocusHandle::OnFocus;
engine::Signal<> AppFocusHandle::OnUnfocus;
bool AppFocusHandle::_isInitialize = false;
static const engine::StaticReset kReset{"AppFocusHandle", &AppFocusHandle::ResetStatics};

namespace {
engine::Connection gFirstScene;
}

void AppFocusHandle::Focus() {
    if (OnFocus.size() > 0) OnFocus.Emit();
}

void AppFocusHandle::UnFocus() {
    if (OnUnfocus.size() > 0) OnUnfocus.Emit();
}

void AppFocusHandle::InitializeAfterFirstScene(engine::Engine& engine) {
    gFirstScene = engine.activeSceneChanged.Connect([](const std::string&, const std::string&) {
        if (!_isInitialize) Initialize();
        // One shot: the handler drops its own connection, so later scene changes no longer reach
        // it.
        gFirstScene.disconnect();
    });
}

void AppFocusHandle::ResetStatics() {
    OnFocus = engine::Signal<>();
    OnUnfocus = engine::Signal<>();
    _isInitialize = false;
    gFirstScene = engine::Connection();
}
