#pragma once
// The service context: holds the long-lived services in statics that every component reads, survives scene
// loads, loads the save file in its creation step (so every start step sees the saved values) and saves on
// pause and quit. A second context, brought by a later load of the main scene, removes itself silently.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class DataHelper;
class DebugSwitches;
class Lang;
class InAppReviewHelper;
class IAdsHelper;

class Context : public engine::Component {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Empty until the first context's creation step; never replaced after it.
    static DataHelper* dataHelper() { return _dataHelper.get(); }
    static DebugSwitches* gameDebug() { return _gameDebug.get(); }
    static Lang* langHelper() { return _langHelper.get(); }
    static class InAppReviewHelper* InAppReviewHelper() { return _inAppReviewHelper.get(); }
    static IAdsHelper* adsHelper() { return _adsHelper.get(); }

    // Back to process start: no context and no services.
    static void ResetStatics();

private:
    void InitializeSingletones();
    void InitializeClasses();
    void SaveData();

    static engine::Ref<Context> _instance;
    static engine::Ref<DataHelper> _dataHelper;
    static engine::Ref<DebugSwitches> _gameDebug;
    static engine::Ref<Lang> _langHelper;
    static engine::Ref<class InAppReviewHelper> _inAppReviewHelper;
    static engine::Ref<IAdsHelper> _adsHelper;
};
