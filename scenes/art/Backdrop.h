#pragma once
// The world around the egg: a sky, a tropical island that holds the egg, a strip of land for the shop's row of
// eggs, the sea and drifting clouds. Every piece is in its own space with the land's ground at y = 0.
#include "platform/engine/Mesh.h"
#include "platform/engine/Texture.h"

namespace scenes::art {

// Where the sea meets the beaches, relative to a land piece's ground: put the water this far below it.
constexpr float kWaterLevel = -0.12f;

// A vertical gradient from deep blue at the top through light blue to a warm glow at the bottom row,
// for drawing behind everything. Rows run top to bottom.
engine::TexturePtr MakeSkyTexture(int width = 64, int height = 256);

// A round island about 7 units across, grass on top and a sandy beach sinking below the water. A nest at the
// origin is the egg's spot; bushes and rocks stand behind and beside it (and its palms, IslandPalms in
// Decorations.h), leaving the view from +z (where the main camera looks from) open.
engine::MeshPtr MakeIslandMesh();
// How far that island's waterline lies from its middle in the direction `theta` (radians, from +x towards
// +z), in the island's space: the outline its shore follows, for what has to fit under the island.
float IslandShore(float theta);

// A long island for the shop: six nests at (0, 0, 12 - 3k), k = 0..5, with palms and rocks on its +x side,
// behind the eggs as a camera on the -x side sees them.
engine::MeshPtr MakeShopIslandMesh();

// A square of sea `size` units across centred at the origin at y = 0: turquoise in the middle, where the
// islands are, deepening to blue further out, with light ripples.
engine::MeshPtr MakeWaterMesh(float size = 80.0f);

// A puffy white cloud about 2.5 units wide; `variant` (0, 1, 2, ...) changes its shape.
engine::MeshPtr MakeCloudMesh(int variant);

}  // namespace scenes::art
