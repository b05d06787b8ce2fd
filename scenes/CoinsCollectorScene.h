#pragma once
// The coins collector's scene "CoinsCollector": its own audio objects and camera, and one canvas with the
// coins and diamonds counters, the collector's picture, its fill bar and rate, the take, take x2, upgrade and
// review buttons, the way back to the main scene, and the upgrade panel built from the upgrade asset. The
// context, the store and both collectors come from the main scene, which the game always loads first.
#include <memory>

#include "collectors/screen/CoinsCollectorUpgradeSetup.h"
#include "platform/engine/Engine.h"

namespace scenes {

// `upgrades` may be empty: the panel then has no buttons.
void BuildCoinsCollectorScene(engine::Engine& engine, std::shared_ptr<const CoinsCollectorUpgradeSetup> upgrades);

}  // namespace scenes
