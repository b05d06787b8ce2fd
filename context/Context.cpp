/*
 * Keeps one lasting object that holds the game's shared helpers and drives loading and saving. The
 * first Awake claims the instance, collects the helpers and then loads the save; pausing and
 * quitting write it back. The helpers are held in static references that ResetStatics empties
 * together.
 */
#include "context/Context.h"

#include "core/DebugSwitches.h"
#include "localization/Lang.h"
#include "persistence/DataHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "services/AdsHelper.h"
#include "services/InAppReviewHelper.h"

engine::Ref<Context> Context::_instance;
engine::Ref<DataHelper> Context::_dataHelper;
engine::Ref<DebugSwitches> Context::_gameDebug;
engine::Ref<Lang> Context::_langHelper;
engine::Ref<class InAppReviewHelper> Context::_inAppReviewHelper;
engine::Ref<IAdsHelper> Context::_adsHelper;
static const engine::StaticReset kReset{"Context", &Context::ResetStatics};

void Context::Awake() {
    // A second Context, as when its scene loads again, destroys its object and returns before
    // touching the statics, so the first one's helpers stay in use.
    if (_instance) {
        engine().Destroy(&gameObject());
        return;
    }
    _instance = this;
    engine().DontDestroyOnLoad(&gameObject());
    // The order matters: loading goes through the store reference that the first call fills, and
    // would be skipped without it.
    InitializeSingletones();
    InitializeClasses();
}

void Context::InitializeSingletones() {
    _dataHelper = GetComponent<DataHelper>();
    _gameDebug = GetComponent<DebugSwitches>();
    _langHelper = GetComponent<Lang>();
    _inAppReviewHelper = GetComponent<::InAppReviewHelper>();
    _adsHelper = gameObject().AddComponent<AdsHelper>();
}

void Context::InitializeClasses() {
    if (DataHelper* store = dataHelper()) store->LoadFromFile();
}

// Resuming needs nothing: offline progress is worked out when the components start.
void Context::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void Context::OnApplicationQuit() { SaveData(); }

// A paused game may be stopped and a quitting one ends: both saves are on the disk before this returns.
void Context::SaveData() {
    if (DataHelper* store = dataHelper()) store->SaveAndWait();
}

void Context::ResetStatics() {
    _instance.reset();
    _dataHelper.reset();
    _gameDebug.reset();
    _langHelper.reset();
    _inAppReviewHelper.reset();
    _adsHelper.reset();
}
