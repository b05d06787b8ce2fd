#pragma once
// The coins collector's upgrade asset (assets/collector_upgrades.json): a list of entries
//   {"id": "CC_UPGRADE_PER_MINUTE_1", "kind": "PER_MINUTE", "value": 2, "price": 10}
// read strictly, since an id is a save key and a typo in it would lose a player's purchase. Any problem is one
// message naming the file, the entry (its number and id) and the field.
#include <memory>
#include <string>

#include "collectors/screen/CoinsCollectorUpgradeSetup.h"
#include "platform/engine/Engine.h"

namespace scenes {

// Every upgrade id starts so, which keeps the ids apart from the game's other saved flags.
inline constexpr const char* kUpgradeIdPrefix = "CC_UPGRADE_";

// The asset in the game's assets folder, as the engine's application names it.
std::string CollectorUpgradesPath(engine::Engine& engine);

// The definitions, or nullptr with *error set.
std::shared_ptr<const CoinsCollectorUpgradeSetup> LoadCollectorUpgrades(const std::string& path, std::string* error);
// The same for text already in memory; `source` names it in messages.
std::shared_ptr<const CoinsCollectorUpgradeSetup> ParseCollectorUpgrades(const std::string& text,
                                                                         const std::string& source, std::string* error);

}  // namespace scenes
