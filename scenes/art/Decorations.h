#pragma once
// The pieces of the main view that move on their own: the island's palms (each its own object, so that it
// can rock), the sea with its two ripple layers, a boat and a buoy bobbing on the water and gulls circling
// above it. Each is in its own space, standing on (or floating at) y = 0.
#include <vector>

#include "platform/engine/Mesh.h"
#include "platform/engine/Texture.h"
#include "scenes/art/MeshBuilder.h"

namespace scenes::art {

// A palm of the main island: where its foot stands on the island's ground, its turn about the trunk, and
// its model.
struct PalmSpot {
    Vec3 position;
    float yawDegrees;
    engine::MeshPtr mesh;
};
std::vector<PalmSpot> IslandPalms();

// The sea, `size` units square at y = 0, coloured as MakeWaterMesh's but with texture coordinates (one unit
// of uv every kRippleUvUnits) and rings of vertices that close in around the middle, where the camera looks:
// its ripple textures are sampled at the vertices. It has a hole where it lies under the main island's
// ground (MakeIslandMesh, standing at the sea's middle), in the outline of its shore.
constexpr float kRippleUvUnits = 8.0f;
engine::MeshPtr MakeRippledWaterMesh(float size = 140.0f);
// A tileable pattern of soft light ripples, near white, for multiplying over the sea; `variant` 0 or 1.
engine::TexturePtr MakeRippleTexture(int variant, int size = 64);

// A small sailing boat about 1.2 units long along x, its waterline at y = 0, the sail facing +z.
engine::MeshPtr MakeBoatMesh();
// A red and white buoy about 0.35 units across, floating with its waterline at y = 0.
engine::MeshPtr MakeBuoyMesh();
// A gull with its wings spread, about 0.5 units across, flying towards +z.
engine::MeshPtr MakeGullMesh();

}  // namespace scenes::art
