#include "core/SceneName.h"

const char* SceneNameOf(SCENE_NAME scene) {
    switch (scene) {
        case SCENE_NAME::TheEgg:
            return "TheEgg";
        case SCENE_NAME::CoinsCollector:
            return "CoinsCollector";
    }
    return "";
}
