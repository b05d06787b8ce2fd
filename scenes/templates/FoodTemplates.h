#pragma once
// The pieces of food the dragon is thrown: meat and an apple fly an arc onto the dragon; a fish and a sweet
// are tossed above it, spinning, and fall away into the sea.
#include <vector>

#include "platform/engine/Template.h"

namespace scenes::templates {

std::vector<engine::TemplatePtr> MakeFoodTemplates();

}  // namespace scenes::templates
