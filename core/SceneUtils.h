#pragma once
// Scene changes by name, and the scene the game last asked for.
#include <string>

enum class SCENE_NAME : int { TheEgg = 10, CoinsCollector = 20 };

// The value's name, spelled as the scene is registered ("TheEgg", "CoinsCollector"); "" for other numbers.
const char* SceneNameOf(SCENE_NAME scene);

class SceneUtils {
public:
    // Records the scene, reports the scene session, then asks the engine to load the scene by its name.
    static void GoToScene(SCENE_NAME scene);
    // 0 until the first GoToScene.
    static SCENE_NAME GetCurrentScene() { return _currentScene; }
    // The engine's active scene as a SCENE_NAME, or 0 when its name is none of them.
    static SCENE_NAME GetActiveSceneName();

    static void ResetStatics();

private:
    static SCENE_NAME _currentScene;
};

class PlatformUtils {
public:
    static int GetPlatform();  // the engine's number for Android
    static constexpr bool isTouchInterface = true;
};
