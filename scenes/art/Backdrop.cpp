/*
 * Builds the sky texture and the meshes of the islands, sea and clouds from formulas and noise. A
 * land piece starts as a round disc turned from a height profile; Ground then stretches it to the
 * noisy outline of its IslandShape, rebuilds the normals and colours each vertex by its share of
 * the way to the shore. Nests, plants and rocks are appended to that finished ground before the
 * mesh is shared. IslandShore reads the same constant outline as the main island's mesh, so the
 * two agree.
 */
#include "scenes/art/Backdrop.h"

#include <algorithm>
#include <cmath>

#include "scenes/art/MeshBuilder.h"
#include "scenes/art/Scenery.h"

namespace scenes::art {

namespace {

using engine::kPi;

float SmoothStep(float a, float b, float x) {
    float t = engine::Clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// An island's outline is an ellipse roughened by noise; u below is the distance from the middle as a share of
// the way to the shore in that direction (0 in the middle, 1 at the waterline).
struct IslandShape {
    float rx, rz, centreZ;
    int seed;

    // The ellipse's radius in polar form, for the main island 3.4 at theta = 0 and 3.2 at a
    // quarter turn, before noise scales it. The noise is sampled at (cos, sin) rather than at
    // theta itself, so the outline closes without a step where the angle wraps from pi to -pi.
    float Shore(float theta) const {
        float c = std::cos(theta), s = std::sin(theta);
        float ellipse = rx * rz / std::sqrt(rz * rz * c * c + rx * rx * s * s);
        return ellipse * (1 + 0.07f * Noise3({c * 2.2f + seed, s * 2.2f, float(seed)}));
    }
};

constexpr IslandShape kMainIsland{3.4f, 3.2f, 0.0f, 3};

// Flat grass where the eggs stand, a soft bank down to the beach, and the beach sinking under the water.
float GroundHeight(float u) {
    if (u <= 0.55f) return 0.0f;
    if (u <= 0.8f) return -0.05f * SmoothStep(0.55f, 0.8f, u);
    // Falls in a straight line from -0.05 at u = 0.8 to kWaterLevel at u = 1, for example -0.085
    // at 0.9. Neighbouring pieces share their end heights, so the ground has no steps.
    if (u <= 1.0f) return -0.05f + (kWaterLevel + 0.05f) * (u - 0.8f) / 0.2f;
    return kWaterLevel - 0.5f * SmoothStep(1.0f, 1.25f, u);
}

Color GroundColor(float u, Vec3 p) {
    Color grassDark = Rgb(0.3f, 0.6f, 0.22f), grassLight = Rgb(0.5f, 0.8f, 0.3f);
    Color sand = Rgb(0.97f, 0.88f, 0.64f), wet = Rgb(0.84f, 0.72f, 0.5f), shallow = Rgb(0.32f, 0.72f, 0.7f);
    Color grass = Mix(grassDark, grassLight, 0.55f + 0.45f * Noise3(p * 1.6f));
    if (u < 0.72f) return grass;
    // Each branch starts on the colour the previous one ends on, so the cut-offs leave no seam:
    // sand stays pure from 0.8 to 0.9, is fully wet at 0.96 and turns towards shallow only past
    // 0.98.
    if (u < 0.8f) return Mix(grass, sand, SmoothStep(0.72f, 0.8f, u));
    if (u < 0.96f) return Mix(sand, wet, SmoothStep(0.9f, 0.96f, u));
    return Mix(wet, shallow, SmoothStep(0.98f, 1.18f, u));
}

Mesh Ground(const IslandShape& shape, int segments) {
    const std::vector<float> rings = {1.25f, 1.1f, 1.0f, 0.96f, 0.9f, 0.83f, 0.78f, 0.73f, 0.65f, 0.55f, 0.35f, 0.0f};
    std::vector<Vec2> profile;
    for (float u : rings) profile.push_back({u, GroundHeight(u)});
    Mesh m = Lathe(profile, segments, Solid(Color::white()));
    for (Vec3& p : m.positions) {
        float u = std::hypot(p.x, p.z);
        // Until the stretch below, a vertex's radius is its u. The middle has no direction to
        // stretch in, so it is only shifted.
        if (u < 1e-6f) {
            p.z += shape.centreZ;
            continue;
        }
        float theta = std::atan2(p.z, p.x), shore = shape.Shore(theta);
        p = {p.x * shore, p.y, p.z * shore + shape.centreZ};
    }
    // The stretch changes the slopes, so normals can only be computed once the positions are
    // final.
    RecomputeNormals(m);
    for (size_t i = 0; i < m.positions.size(); ++i) {
        Vec3 p = m.positions[i];
        float theta = std::atan2(p.z - shape.centreZ, p.x);
        // Undoes the shift and the stretch to recover u, which the positions no longer hold
        // directly.
        float u = std::hypot(p.x, p.z - shape.centreZ) / shape.Shore(theta);
        m.colors[i] = GroundColor(u, p);
    }
    return m;
}

}  // namespace

engine::TexturePtr MakeSkyTexture(int width, int height) {
    auto sky = std::make_shared<engine::Texture>("sky", width, height);
    const Color stops[] = {Rgb(0.24f, 0.5f, 0.9f), Rgb(0.5f, 0.76f, 0.98f), Rgb(0.86f, 0.92f, 0.94f),
                           Rgb(1.0f, 0.84f, 0.66f)};
    const float at[] = {0.0f, 0.5f, 0.8f, 1.0f};
    for (int y = 0; y < height; ++y) {
        float t = height > 1 ? float(y) / (height - 1) : 0.0f;
        // For example t = 0.65 picks k = 1 and lies halfway from 0.5 to 0.8, an even mix of the
        // middle two stops. k stops at 2, so k + 1 stays inside the arrays at t = 1.
        int k = t < at[1] ? 0 : (t < at[2] ? 1 : 2);
        Color c = Mix(stops[k], stops[k + 1], SmoothStep(at[k], at[k + 1], t));
        for (int x = 0; x < width; ++x) {
            // Half a step of noise hides the banding a smooth 8-bit gradient would show.
            float dither = (Hash01(x, y, 17) - 0.5f) / 255.0f;
            uint8_t* px = sky->pixel(x, y);
            px[0] = uint8_t(std::lround(engine::Clamp01(c.r + dither) * 255));
            px[1] = uint8_t(std::lround(engine::Clamp01(c.g + dither) * 255));
            px[2] = uint8_t(std::lround(engine::Clamp01(c.b + dither) * 255));
            px[3] = 255;
        }
    }
    return sky;
}

engine::MeshPtr MakeIslandMesh() {
    Mesh m = Ground(kMainIsland, 28);
    AppendMesh(m, Nest(0.3f));
    // Behind the egg (towards -z) and to its sides, so the view from the front stays open. The palms stand
    // there as objects of their own (IslandPalms), so that they can rock.
    AppendAt(m, Bush(0.7f, 1), {0.8f, 0, -2.3f}, Quat::AngleAxis(30, Vec3::up()));
    AppendAt(m, Bush(0.55f, 2), {-0.9f, 0, -2.1f});
    // The rocks are set below 0 because they stand on the sloping bank: this one is about three
    // quarters of the way to the shore, where the ground has dropped by roughly 0.04.
    AppendAt(m, Rock({0.55f, 0.4f, 0.5f}, 1), {2.35f, -0.05f, 0.9f});
    AppendAt(m, Rock({0.35f, 0.28f, 0.3f}, 2), {2.6f, -0.08f, 1.25f});
    AppendAt(m, Rock({0.45f, 0.35f, 0.4f}, 3), {-2.5f, -0.06f, 0.6f});
    return Share(std::move(m));
}

float IslandShore(float theta) { return kMainIsland.Shore(theta); }

engine::MeshPtr MakeShopIslandMesh() {
    // The centre z of 4.5 is the middle of the row of nests, which runs from 12 down to -3.
    Mesh m = Ground({2.4f, 11.0f, 4.5f, 7}, 28);
    for (int k = 0; k < 6; ++k) AppendAt(m, Nest(0.3f), {0, 0, 12.0f - 3.0f * k});
    AppendAt(m, PalmTree(2.0f, 0.4f, 3), {1.3f, 0, 13.5f}, Quat::AngleAxis(-30, Vec3::up()));
    AppendAt(m, PalmTree(2.2f, 0.45f, 5), {1.2f, 0, 1.5f}, Quat::AngleAxis(40, Vec3::up()));
    AppendAt(m, Bush(0.6f, 3), {1.3f, 0, 7.5f}, Quat::AngleAxis(90, Vec3::up()));
    AppendAt(m, Rock({0.5f, 0.38f, 0.45f}, 4), {1.6f, -0.05f, 10.5f});
    AppendAt(m, Rock({0.4f, 0.3f, 0.35f}, 5), {1.7f, -0.06f, -1.5f});
    return Share(std::move(m));
}

engine::MeshPtr MakeWaterMesh(float size) {
    const int n = 16;
    Color shallow = Rgb(0.24f, 0.72f, 0.78f), deep = Rgb(0.08f, 0.33f, 0.63f);
    Mesh m;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            Vec3 p{size * (float(j) / n - 0.5f), 0, size * (float(i) / n - 0.5f)};
            float d = std::hypot(p.x, p.z) / (size * 0.5f);
            Color c = Mix(shallow, deep, SmoothStep(0.05f, 0.55f, d));
            float ripple = Noise3({p.x * 0.45f, 0.5f, p.z * 0.45f});
            m.positions.push_back(p);
            m.normals.push_back(Vec3::up());
            m.colors.push_back(Lighten(c, 0.14f * std::max(0.0f, ripple)));
        }
    for (uint32_t i = 0; i < uint32_t(n); ++i)
        for (uint32_t j = 0; j < uint32_t(n); ++j) {
            // a and b are neighbours along x, c and d the same pair one row further in z. The
            // order a, c, b makes the cross product of the edges point up, in line with the stored
            // normals.
            uint32_t a = i * (n + 1) + j, b = a + 1, c = a + n + 1, d = c + 1;
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
        }
    return Share(std::move(m));
}

engine::MeshPtr MakeCloudMesh(int variant) {
    Color top = Rgb(1, 1, 1), base = Rgb(0.84f, 0.9f, 0.97f);
    Mesh m;
    const int blobs = 4;
    for (int k = 0; k < blobs; ++k) {
        float r = 0.45f + 0.3f * Hash01(variant, k) + (k == 1 || k == 2 ? 0.2f : 0.0f);
        Vec3 at{-0.9f + 0.6f * k, r * 0.3f, 0.25f * (Hash01(variant, k, 9) - 0.5f)};
        AppendAt(m, Ellipsoid({r, r * 0.8f, r * 0.7f}, 9, 5, Solid(top)), at);
    }
    // A flattish underside, as fair-weather clouds have: squash what hangs below y = 0.
    for (size_t i = 0; i < m.positions.size(); ++i) {
        if (m.positions[i].y < 0) {
            // Squashing y to a quarter calls for the inverse factor on the normal's y, followed by
            // a new normalisation, or the underside would be lit as if it were still round.
            m.positions[i].y *= 0.25f;
            m.normals[i] = Normalize(Vec3{m.normals[i].x, m.normals[i].y * 4, m.normals[i].z});
        }
        m.colors[i] = Mix(base, top, SmoothStep(-0.1f, 0.5f, m.positions[i].y));
    }
    return Share(std::move(m));
}

}  // namespace scenes::art
