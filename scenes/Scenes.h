#pragma once
// The game's scenes, registered with the engine by name.
#include <string>

#include "platform/engine/Engine.h"

namespace scenes {

inline constexpr const char* kMainScene = "TheEgg";
inline constexpr const char* kCollectorScene = "CoinsCollector";

void RegisterScenes(engine::Engine& engine);

// The folder the scenes read their data assets from.
std::string AssetsDir(engine::Engine& engine);

}  // namespace scenes
