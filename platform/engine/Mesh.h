#pragma once
// A triangle mesh with per-vertex colour (and texture coordinates), in the object's local space. Made by code
// (procedural art).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;      // one per position; may be empty (flat shading is then used)
    std::vector<Color> colors;      // one per position
    std::vector<Vec2> uvs;          // one per position, for a material's textures; may be empty (none drawn)
    std::vector<uint32_t> indices;  // three per triangle
    // Triangles from this offset into `indices` on are markings painted onto the convex body made by the
    // ones before (a pattern on an egg): they are depth-sorted as if `overlayLift` nearer the camera, so that
    // the body's own larger triangles never cover them.
    size_t overlayFrom = SIZE_MAX;
    float overlayLift = 0;

    size_t triangleCount() const { return indices.size() / 3; }
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
