#include "scenes/art/Decorations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "scenes/art/Backdrop.h"
#include "scenes/art/Scenery.h"

namespace scenes::art {
namespace {

using engine::kPi;

float SmoothStep(float a, float b, float x) {
    float t = engine::Clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// A point on the square ring of half side 1 (the unit square's border), s in 0..1 going round once.
Vec3 SquareRing(float s) {
    const float t = s * 4, f = t - std::floor(t);
    switch (int(t) % 4) {
        case 0:
            return {-1 + 2 * f, 0, -1};
        case 1:
            return {1, 0, -1 + 2 * f};
        case 2:
            return {1 - 2 * f, 0, 1};
        default:
            return {-1, 0, 1 - 2 * f};
    }
}

Color WaterColor(Vec3 p, float size) {
    // A shade lighter than MakeWaterMesh's: the ripple layers multiplied over it darken it by about a tenth.
    Color shallow = Rgb(0.3f, 0.8f, 0.85f), deep = Rgb(0.11f, 0.39f, 0.72f);
    float d = std::hypot(p.x, p.z) / (size * 0.5f);
    Color c = Mix(shallow, deep, SmoothStep(0.05f, 0.55f, d));
    return Lighten(c, 0.12f * std::max(0.0f, Noise3({p.x * 0.45f, 0.5f, p.z * 0.45f})));
}

// Within this share of the way to the shore the island's ground stands above the water (the beach still
// rising out of it), with room to spare for the ground's straight edges between its points, which cut a
// little inside the curved outline. The sea is flat (its ripples are only light), so no wave reaches up.
constexpr float kUnderTheIsland = 0.95f;

bool UnderTheIsland(Vec3 p) { return std::hypot(p.x, p.z) <= kUnderTheIsland * IslandShore(std::atan2(p.z, p.x)); }

// Leaves out the triangles whose corners all lie under the island's ground, and the vertices only they used.
// The ground covers that water from any camera above the sea, and a software rasteriser would fill it each
// frame for nothing; every triangle that shows anywhere stays exactly as it was, so the picture is the same.
void CutUnderTheIsland(Mesh& m) {
    std::vector<uint32_t> kept;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const uint32_t* tri = &m.indices[t];
        if (UnderTheIsland(m.positions[tri[0]]) && UnderTheIsland(m.positions[tri[1]]) &&
            UnderTheIsland(m.positions[tri[2]]))
            continue;
        kept.insert(kept.end(), tri, tri + 3);
    }
    constexpr uint32_t kUnused = UINT32_MAX;
    std::vector<uint32_t> renumber(m.positions.size(), kUnused);
    Mesh out;
    for (uint32_t& i : kept) {
        if (renumber[i] == kUnused) {
            renumber[i] = uint32_t(out.positions.size());
            out.positions.push_back(m.positions[i]);
            out.normals.push_back(m.normals[i]);
            out.colors.push_back(m.colors[i]);
            out.uvs.push_back(m.uvs[i]);
        }
        i = renumber[i];
    }
    out.indices = std::move(kept);
    m = std::move(out);
}

}  // namespace

std::vector<PalmSpot> IslandPalms() {
    // Behind the egg and to its sides, as the island's other plants stand.
    return {{{1.5f, 0, -1.9f}, -20, Share(PalmTree(2.1f, 0.45f, 1))},
            {{-1.6f, 0, -1.6f}, 190, Share(PalmTree(1.7f, 0.4f, 2))}};
}

engine::MeshPtr MakeRippledWaterMesh(float size) {
    // Square rings, so the far edge stays straight where it meets the sky; each ring 11% wider than the
    // last, from just inside the island's shore out to the edge, and inside the first a round edge. Then the
    // triangles the island's ground hides whole are left out (CutUnderTheIsland), a hole in the shore's
    // outline. The rings stay where they are rather than closing in on that outline: the colours and the
    // ripples are taken at the vertices, so a triangle that shows keeps its look only if it keeps its corners.
    const int perRing = 40;
    const float inner = 2.5f, first = 2.6f, growth = 1.11f, half = size * 0.5f;
    std::vector<float> rings;
    for (float r = first; r < half; r *= growth) rings.push_back(r);
    rings.push_back(half);
    Mesh m;
    auto add = [&](Vec3 p) {
        m.positions.push_back(p);
        m.normals.push_back(Vec3::up());
        m.colors.push_back(WaterColor(p, size));
        m.uvs.push_back({p.x / kRippleUvUnits, p.z / kRippleUvUnits});
    };
    // The round edge, each point in the direction of the first ring's point of the same number, so the
    // strip between them does not twist.
    for (int k = 0; k < perRing; ++k) add(Normalize(SquareRing(float(k) / perRing)) * inner);
    for (float r : rings)
        for (int k = 0; k < perRing; ++k) add(SquareRing(float(k) / perRing) * r);
    // A strip between each ring and the next, the round edge first.
    for (uint32_t i = 0; i < rings.size(); ++i)
        for (uint32_t k = 0; k < uint32_t(perRing); ++k) {
            uint32_t a = i * perRing + k, b = i * perRing + (k + 1) % perRing;
            uint32_t c = a + perRing, d = b + perRing;
            m.indices.insert(m.indices.end(), {a, b, c, b, d, c});
        }
    CutUnderTheIsland(m);
    return Share(std::move(m));
}

engine::TexturePtr MakeRippleTexture(int variant, int size) {
    auto t = std::make_shared<engine::Texture>(variant == 0 ? "ripples" : "ripples2", size, size);
    // Whole numbers of waves across the texture, so that it repeats without a seam.
    struct Wave {
        float fx, fy, weight, phase;
    };
    const Wave waves[2][3] = {{{2, 1, 0.5f, 0.3f}, {-1, 3, 0.3f, 1.7f}, {3, -2, 0.2f, 4.1f}},
                              {{1, 2, 0.5f, 2.2f}, {3, 1, 0.3f, 0.4f}, {-2, 3, 0.2f, 5.3f}}};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = float(x) / size, v = float(y) / size, sum = 0;
            for (const Wave& w : waves[variant & 1])
                sum += w.weight * std::sin(2 * kPi * (w.fx * u + w.fy * v) + w.phase);
            // Bright thin crests over a slightly darker body, as light on ripples looks.
            float crest = std::pow(0.5f + 0.5f * sum, 3.0f);
            float value = 0.84f + 0.16f * crest;
            uint8_t* p = t->pixel(x, y);
            p[0] = uint8_t(std::lround(value * 255));
            p[1] = uint8_t(std::lround(std::min(1.0f, value + 0.02f) * 255));
            p[2] = 255;
            p[3] = 255;
        }
    return t;
}

engine::MeshPtr MakeBoatMesh() {
    Mesh m;
    Color hull = Rgb(0.62f, 0.36f, 0.2f), stripe = Rgb(0.95f, 0.95f, 0.92f), sail = Rgb(0.98f, 0.97f, 0.93f);
    Mesh body = Ellipsoid({0.6f, 0.2f, 0.22f}, 14, 7,
                          [&](const VertexInfo& v) { return v.position.y > 0.05f ? stripe : hull; });
    // Flatten the deck: what rises above the gunwale is pressed down to it.
    for (Vec3& p : body.positions) p.y = std::min(p.y, 0.08f);
    RecomputeNormals(body);
    AppendAt(m, body, {0, 0.02f, 0});
    AppendMesh(m, Tube(
                      {{0, 0.05f, 0}, {0, 0.95f, 0}}, [](float) { return 0.02f; }, 6, Solid(Rgb(0.45f, 0.3f, 0.18f))));
    AppendAt(m, Plate({{0.03f, 0.12f}, {0.5f, 0.14f}, {0.03f, 0.9f}}, {0.18f, 0.35f}, 0.01f, Solid(sail)),
             {0, 0, 0.03f});
    return Share(std::move(m));
}

engine::MeshPtr MakeBuoyMesh() {
    Color red = Rgb(0.86f, 0.18f, 0.16f), white = Rgb(0.97f, 0.97f, 0.95f);
    Mesh m = Ellipsoid({0.17f, 0.2f, 0.17f}, 10, 6, [&](const VertexInfo& v) {
        return std::fmod(v.position.y + 1.0f, 0.16f) < 0.08f ? red : white;
    });
    AppendMesh(m, Tube(
                      {{0, 0.15f, 0}, {0, 0.42f, 0}}, [](float) { return 0.018f; }, 5, Solid(red)));
    return Share(std::move(m));
}

engine::MeshPtr MakeGullMesh() {
    Color white = Rgb(0.98f, 0.98f, 0.98f), tip = Rgb(0.25f, 0.25f, 0.28f);
    auto wing = [&](float side) {
        // A slim wing raised at the shoulder and bent down at the wrist, the seagull's "M".
        std::vector<Vec2> outline = {{0, 0}, {side * 0.12f, 0.07f}, {side * 0.26f, 0.03f}, {side * 0.12f, 0.02f}};
        Mesh w = Plate(outline, {side * 0.12f, 0.035f}, 0.008f,
                       [&](const VertexInfo& v) { return std::fabs(v.position.x) > 0.2f ? tip : white; });
        // Lay it flat: the plate is drawn in xy, a wing spreads in xz.
        Mesh flat;
        AppendAt(flat, w, {0, 0, 0}, Quat::AngleAxis(-80, Vec3::right()));
        return flat;
    };
    Mesh m = wing(1);
    AppendMesh(m, wing(-1));
    AppendMesh(m, Ellipsoid({0.03f, 0.03f, 0.08f}, 6, 4, Solid(white)));
    return Share(std::move(m));
}

}  // namespace scenes::art
