#pragma once
// The game's scenes, registered with the engine by name.
#include <string>

#include "platform/engine/Engine.h"

namespace scenes {

// The build's scenes, in build-index order: the start-up scene (0) hands over to the main scene (1) in its
// first frame.
inline constexpr const char* kStartScene = "Preloader";
inline constexpr const char* kMainScene = "TheEgg";
inline constexpr const char* kCollectorScene = "CoinsCollector";

void RegisterScenes(engine::Engine& engine);

// The folder the scenes read their data assets from.
std::string AssetsDir(engine::Engine& engine);

}  // namespace scenes
