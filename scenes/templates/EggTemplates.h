#pragma once
// The egg and dragon models of each egg kind, as the spawner places them under "DragonEggWrapper": both
// stand on the wrapper's origin (the nest), so the egg's squash and the dragon's hop keep their feet there.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "scenes/art/EggCatalogue.h"

namespace scenes::templates {

// What the egg's tap input needs from the scene: the floating label and the canvas it rises on.
struct TapFeedback {
    engine::TemplatePtr label;
    engine::Ref<engine::GameObject> canvas;
};

// Model units to scene units: the standard egg is one unit tall.
constexpr float kModelScale = 1.5f;

engine::TemplatePtr MakeEggTemplate(const art::EggCatalogueEntry& entry, const TapFeedback& feedback);
engine::TemplatePtr MakeDragonTemplate(const art::EggCatalogueEntry& entry, std::vector<engine::TemplatePtr> food);

}  // namespace scenes::templates
