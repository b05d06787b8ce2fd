/*
 * Holds the last requested scene and converts between scene numbers and the names the engine loads
 * by. The requested scene and the engine's active one are separate answers, and they can differ.
 */
#include "core/SceneUtils.h"

#include "platform/engine/Engine.h"
#include "services/AnalyticsUtils.h"

SCENE_NAME SceneUtils::_currentScene = SCENE_NAME(0);

const char* SceneNameOf(SCENE_NAME scene) {
    switch (scene) {
        case SCENE_NAME::TheEgg:
            return "TheEgg";
        case SCENE_NAME::CoinsCollector:
            return "CoinsCollector";
    }
    return "";
}

void SceneUtils::GoToScene(SCENE_NAME scene) {
    // Stored before the report and the load, so code run by either already reads the new scene.
    _currentScene = scene;
    AnalyticsUtils::LogSceneSession();
    engine::Engine::Current()->LoadScene(SceneNameOf(scene));
}

SCENE_NAME SceneUtils::GetActiveSceneName() {
    const std::string& name = engine::Engine::Current()->activeSceneName();
    // A scene added to the enumeration must be listed here too, or it is reported as 0.
    for (SCENE_NAME s : {SCENE_NAME::TheEgg, SCENE_NAME::CoinsCollector})
        if (name == SceneNameOf(s)) return s;
    return SCENE_NAME(0);
}

void SceneUtils::ResetStatics() { _currentScene = SCENE_NAME(0); }

int PlatformUtils::GetPlatform() { return int(engine::RuntimePlatform::Android); }
