#pragma once
// Small models: the food the dragon is fed and the two bonus pickups. Each is centred at the origin.
#include <array>

#include "platform/engine/Mesh.h"

namespace scenes::art {

enum class FoodKind { Meat, Apple, Fish, Sweet };
constexpr std::array<FoodKind, 4> kAllFoodKinds = {FoodKind::Meat, FoodKind::Apple, FoodKind::Fish, FoodKind::Sweet};
const char* FoodName(FoodKind kind);  // "meat", "apple", "fish", "sweet"

// A piece of food about 0.25 units long: meat on the bone, a red apple with a leaf, a fish, a wrapped sweet.
engine::MeshPtr MakeFoodMesh(FoodKind kind);

// A red and white striped candy cane about 0.5 units tall, its hook at the top bending towards +x.
engine::MeshPtr MakeCandyCaneMesh();

// A cut gem about 0.2 units across and 0.18 tall, with flat facets in shades of blue.
engine::MeshPtr MakeDiamondMesh();

}  // namespace scenes::art
