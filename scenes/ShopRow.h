#pragma once
// The egg shop's row in the main scene: a long island east of the egg's, with a nest for each display egg,
// the sky behind it as the camera at the shop's stops sees it, and the EggShop that puts the eggs there.
#include <memory>

#include "platform/engine/Engine.h"

class DragonEggSetup;

namespace scenes {

void AddShopRow(engine::Engine& engine, const std::shared_ptr<DragonEggSetup>& setup);

}  // namespace scenes
