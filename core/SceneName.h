#pragma once
// The game's scenes by number and name, and the scene the game last asked for. Kept below the services so
// that analytics and adverts can name the current scene without reaching up to the scene switcher.
enum class SCENE_NAME : int { TheEgg = 10, CoinsCollector = 20 };

// The value's name, spelled as the scene is registered ("TheEgg", "CoinsCollector"); "" for other numbers.
const char* SceneNameOf(SCENE_NAME scene);

class CurrentScene {
public:
    // 0 until SceneUtils::GoToScene first records a scene.
    static SCENE_NAME Get() { return _scene; }
    static void Set(SCENE_NAME scene) { _scene = scene; }
    static void ResetStatics() { _scene = SCENE_NAME(0); }

private:
    static SCENE_NAME _scene;
};
