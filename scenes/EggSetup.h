#pragma once
// The egg catalogue as the game's components take it: one DragonEgg per entry of assets/eggs.json, with the
// egg and dragon templates of its kind.
#include <memory>
#include <string>

#include "gameplay/DragonEggSetup.h"
#include "scenes/templates/EggTemplates.h"

namespace scenes {

// The catalogue file the scene reads.
std::string EggCataloguePath();

// Reads the catalogue (once per process) and builds a fresh setup of it for one scene. A catalogue that does
// not read is logged as an error and gives an empty setup, which leaves the scene without an egg.
std::shared_ptr<DragonEggSetup> MakeDragonEggSetup(const templates::TapFeedback& feedback,
                                                   const std::vector<engine::TemplatePtr>& food);

}  // namespace scenes
