/*
 * Records a requested scene before reporting and loading it, and turns the engine's active scene
 * name back into a number.
 */
#include "context/SceneUtils.h"

#include "platform/engine/Engine.h"
#include "services/AnalyticsUtils.h"

void SceneUtils::GoToScene(SCENE_NAME scene) {
    CurrentScene::Set(scene);
    AnalyticsUtils::LogSceneSession();
    engine::Engine::Current()->LoadScene(SceneNameOf(scene));
}

SCENE_NAME SceneUtils::GetActiveSceneName() {
    const std::string& name = engine::Engine::Current()->activeSceneName();
    for (SCENE_NAME s : {SCENE_NAME::TheEgg, SCENE_NAME::CoinsCollector})
        if (name == SceneNameOf(s)) return s;
    // No enumerator has the value 0, so it cannot be mistaken for a real scene.
    return SCENE_NAME(0);
}

int PlatformUtils::GetPlatform() { return int(engine::RuntimePlatform::Android); }
