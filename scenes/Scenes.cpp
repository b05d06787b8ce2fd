#include "scenes/Scenes.h"

namespace scenes {

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(kMainScene, [](engine::Engine& e) { e.CreateObject("DragonEggWrapper"); });
    engine.RegisterScene(kCollectorScene, [](engine::Engine&) {});
}

}  // namespace scenes
