#pragma once
// Pieces of scenery the land is dressed with; each stands on y = 0 at its own origin.
#include "scenes/art/MeshBuilder.h"

namespace scenes::art {

// A coconut palm `height` tall whose crown leans `lean` units towards +x; `seed` varies the leaves.
Mesh PalmTree(float height, float lean, int seed);
// A weathered grey rock about `size` across, flat shaded.
Mesh Rock(Vec3 size, int seed);
// A round bush of a few leafy blobs, about `size` across.
Mesh Bush(float size, int seed);
// A nest of woven straw with an inner radius of about `radius`, for an egg to sit in.
Mesh Nest(float radius);

}  // namespace scenes::art
