#include "core/SceneName.h"

#include "platform/engine/StaticReset.h"

// Defined here, beside its reset, so that whatever sets it links the reset too.
SCENE_NAME CurrentScene::_scene = SCENE_NAME(0);
static const engine::StaticReset kReset{"CurrentScene", &CurrentScene::ResetStatics};

const char* SceneNameOf(SCENE_NAME scene) {
    switch (scene) {
        case SCENE_NAME::TheEgg:
            return "TheEgg";
        case SCENE_NAME::CoinsCollector:
            return "CoinsCollector";
    }
    return "";
}
