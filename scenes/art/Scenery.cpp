/*
 * Builds scenery meshes in code, from tubes, ellipsoids and a plate, coloured per vertex and
 * merged into one mesh per piece. Variation comes from the seed, fed to Hash01 and Noise3 with
 * different extra arguments so that one seed drives several separate choices. Frond serves only
 * PalmTree, which hangs its leaves from the last point of the trunk curve.
 */
#include "scenes/art/Scenery.h"

#include <cmath>

namespace scenes::art {

namespace {

using engine::kPi;

// One palm frond: a long leaf folded along its midrib, arching out of the crown and drooping at the tip.
Mesh Frond(Vec3 base, float yaw, float length, float droop) {
    Vec3 dir{std::cos(yaw), 0, std::sin(yaw)};
    auto path = Bezier(base, base + dir * (0.35f * length) + Vec3::up() * (0.3f * length),
                       base + dir * (0.8f * length) - Vec3::up() * (0.05f * length),
                       base + dir * length - Vec3::up() * droop, 6);
    Color deep = Rgb(0.16f, 0.5f, 0.18f), light = Rgb(0.42f, 0.78f, 0.28f);
    Mesh leaf;
    for (size_t i = 0; i < path.size(); ++i) {
        float t = float(i) / (path.size() - 1);
        Vec3 tangent = Normalize(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
        // lift is the part of up at right angles to the tangent, so it leans upward even where the
        // leaf droops.
        Vec3 side = Normalize(Cross(Vec3::up(), tangent)), lift = Cross(tangent, side);
        // The cap at 0.98 keeps the sine positive: at t = 1 the angle would be 1.08 pi, and a
        // negative base with power 0.7 gives NaN.
        float width = 0.17f * length * std::pow(std::sin(kPi * std::min(0.98f, 0.08f + t)), 0.7f);
        Vec3 rib = path[i] + lift * (0.025f * length);
        for (Vec3 p : {path[i] - side * width - lift * 0.02f, rib, path[i] + side * width - lift * 0.02f}) {
            leaf.positions.push_back(p);
            leaf.normals.push_back(lift);
            leaf.colors.push_back(Mix(deep, light, 0.3f + 0.5f * t + (p == rib ? 0.2f : 0.0f)));
        }
    }
    for (uint32_t i = 0; i + 1 < path.size(); ++i)
        for (uint32_t j = 0; j < 2; ++j) {
            // Each path point owns three vertices (edge, rib, edge), so i = 1, j = 1 joins 4 and 5
            // to 7 and 8 in the next row.
            uint32_t a = i * 3 + j, b = a + 1, c = a + 3, d = c + 1;
            leaf.indices.insert(leaf.indices.end(), {a, b, c, b, d, c});
        }
    RecomputeNormals(leaf);
    // The lift vector above is only a hint: make the front face up whichever way the winding came out.
    if (Dot(leaf.normals[1], Vec3::up()) < 0)
        for (size_t i = 0; i < leaf.indices.size(); i += 3) std::swap(leaf.indices[i + 1], leaf.indices[i + 2]);
    // Swapping the winding reverses the faces, so the normals must be computed again before the
    // back faces are added.
    RecomputeNormals(leaf);
    AddBackFaces(leaf);
    return leaf;
}

}  // namespace

Mesh PalmTree(float height, float lean, int seed) {
    auto trunk = Bezier({0, 0, 0}, {0, height * 0.55f, 0}, {lean, height, 0}, 8);
    Color bark = Rgb(0.55f, 0.38f, 0.22f), ring = Rgb(0.4f, 0.27f, 0.15f);
    Mesh m = Tube(
        trunk, [](float t) { return 0.1f - 0.035f * t; }, 7,
        [&](const VertexInfo& v) { return Mix(bark, ring, 0.5f + 0.5f * std::cos(v.v * 2 * kPi * 9)); });
    Vec3 top = trunk.back();
    const int fronds = 6;
    for (int k = 0; k < fronds; ++k) {
        // Each frond has a 60 degree slot and strays at most 0.35 of it, 21 degrees, so neighbours
        // never coincide.
        float yaw = 2 * kPi * (k + 0.35f * Hash01(seed, k)) / fronds;
        AppendMesh(m, Frond(top, yaw, 0.95f + 0.25f * Hash01(seed, k, 1), 0.35f + 0.2f * Hash01(seed, k, 2)));
    }
    for (int k = 0; k < 3; ++k) {
        float a = 2 * kPi * k / 3 + seed;
        AppendAt(m, Ellipsoid({0.075f, 0.08f, 0.075f}, 6, 4, Solid(Rgb(0.42f, 0.28f, 0.14f))),
                 top + Vec3{0.08f * std::cos(a), -0.1f, 0.08f * std::sin(a)});
    }
    return m;
}

Mesh Rock(Vec3 size, int seed) {
    Mesh m = Ellipsoid(size * 0.5f, 7, 5, Solid(Color::white()));
    for (Vec3& p : m.positions) {
        // Dividing by the width keeps the lumps in proportion to the rock; the 0.1 floor avoids
        // division by zero.
        p *= 1 + 0.22f * Noise3(p * (4.0f / std::max(size.x, 0.1f)) + Vec3{float(seed) * 7.3f, 0, 0});
        // With size.y = 1, everything below -0.1 is flattened there, then raised to y = 0.
        p.y = std::max(p.y, -0.1f * size.y) + 0.1f * size.y;  // sunk a little into the ground
    }
    FlatShade(m);
    Color stone = Rgb(0.56f, 0.55f, 0.53f), moss = Rgb(0.45f, 0.58f, 0.32f);
    for (size_t i = 0; i < m.positions.size(); ++i) {
        // After FlatShade three consecutive vertices form a face, so i / 3 gives its corners one
        // shared shade.
        float face = Hash01(int(i / 3), seed, 3);
        Color c = Shade(stone, 0.85f + 0.3f * face);
        m.colors[i] = m.normals[i].y > 0.75f ? Mix(c, moss, 0.45f) : c;
    }
    return m;
}

Mesh Bush(float size, int seed) {
    Mesh m;
    Color dark = Rgb(0.2f, 0.5f, 0.2f), light = Rgb(0.38f, 0.72f, 0.3f);
    for (int k = 0; k < 3; ++k) {
        float r = size * (0.32f + 0.1f * Hash01(seed, k));
        // Centres sit 0.3 of size apart, less than the smallest radius of 0.32, so the blobs
        // overlap.
        Vec3 at{size * 0.3f * (k - 1), r * 0.8f, size * 0.12f * (Hash01(seed, k, 5) - 0.5f)};
        Mesh blob = Ellipsoid({r, r * 0.85f, r}, 9, 5, [&](const VertexInfo& v) {
            return Mix(dark, light, 0.5f + 0.35f * v.normal.y + 0.25f * Noise3(v.position * 9.0f));
        });
        AppendAt(m, blob, at);
    }
    return m;
}

Mesh Nest(float radius) {
    std::vector<Vec3> circle;
    // The seventeenth point repeats the first to close the ring.
    for (int i = 0; i <= 16; ++i) {
        float a = 2 * kPi * i / 16;
        circle.push_back({(radius + 0.07f) * std::cos(a), 0.045f, (radius + 0.07f) * std::sin(a)});
    }
    Color straw = Rgb(0.86f, 0.68f, 0.36f), shadow = Rgb(0.58f, 0.4f, 0.2f);
    Mesh m = Tube(
        circle, [](float) { return 0.08f; }, 6,
        [&](const VertexInfo& v) {
            float streak = 0.5f + 0.5f * std::sin(v.u * 2 * kPi * 3 + v.v * 2 * kPi * 11);
            return Mix(shadow, straw, 0.35f + 0.45f * streak + 0.2f * v.normal.y);
        },
        false);
    std::vector<Vec2> floor;
    for (int i = 0; i < 12; ++i)
        floor.push_back({radius * std::cos(2 * kPi * i / 12), radius * std::sin(2 * kPi * i / 12)});
    Mesh bed = Plate(floor, {0, 0}, 0.002f, Solid(shadow));
    // The outline is drawn in x and y, so a quarter turn lays it flat, just above the ground.
    AppendAt(m, bed, {0, 0.012f, 0}, Quat::AngleAxis(-90, Vec3::right()));
    return m;
}

}  // namespace scenes::art
