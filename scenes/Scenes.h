#pragma once
// The game's scenes, registered with the engine by name.
#include "platform/engine/Engine.h"

namespace scenes {

inline constexpr const char* kMainScene = "TheEgg";
inline constexpr const char* kCollectorScene = "CoinsCollector";

void RegisterScenes(engine::Engine& engine);

}  // namespace scenes
