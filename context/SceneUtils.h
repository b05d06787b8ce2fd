#pragma once
// Scene changes by name, and the scene the game last asked for.
#include "core/SceneName.h"

class SceneUtils {
public:
    // Records the scene, reports the scene session, then asks the engine to load the scene by its name.
    static void GoToScene(SCENE_NAME scene);
    // 0 until the first GoToScene.
    static SCENE_NAME GetCurrentScene() { return CurrentScene::Get(); }
    // The engine's active scene as a SCENE_NAME, or 0 when its name is none of them.
    static SCENE_NAME GetActiveSceneName();

    static void ResetStatics() { CurrentScene::ResetStatics(); }
};

class PlatformUtils {
public:
    static int GetPlatform();  // the engine's number for Android
    static constexpr bool isTouchInterface = true;
};
