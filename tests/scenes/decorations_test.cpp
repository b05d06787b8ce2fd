// The moving scenery's models: the rippled sea and its textures, the boat, the buoy, the gulls and the palms.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "platform/engine/scene3d/MeshRenderer.h"
#include "scenes/EggWorld.h"
#include "scenes/art/Backdrop.h"
#include "scenes/art/Decorations.h"

using namespace scenes::art;

namespace {

TEST(Decorations, TheSeaHasCoordinatesForItsRipplesAndFacesUp) {
    engine::MeshPtr sea = MakeRippledWaterMesh(140);
    ASSERT_EQ(sea->uvs.size(), sea->positions.size());
    ASSERT_EQ(sea->colors.size(), sea->positions.size());
    EXPECT_LE(sea->triangleCount(), 3500u);
    float farthest = 0;
    for (size_t i = 0; i < sea->positions.size(); ++i) {
        const Vec3 p = sea->positions[i];
        farthest = std::max({farthest, std::fabs(p.x), std::fabs(p.z)});
        EXPECT_NEAR(sea->uvs[i].x, p.x / kRippleUvUnits, 1e-5f);
    }
    EXPECT_FLOAT_EQ(farthest, 70) << "square to the sky wall";
    for (size_t t = 0; t + 2 < sea->indices.size(); t += 3) {
        const Vec3 a = sea->positions[sea->indices[t]], b = sea->positions[sea->indices[t + 1]],
                   c = sea->positions[sea->indices[t + 2]];
        ASSERT_GT(engine::Cross(b - a, c - a).y, 0) << "triangle " << t / 3;
    }
}

// A mesh as it stands in the world.
struct Placed {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
};

Placed InTheWorld(engine::Engine& engine, const char* name) {
    engine::GameObject* obj = engine.Find(name);
    auto* renderer = obj ? obj->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer || !renderer->mesh) return {};
    const engine::Mat4 model = obj->transform().localToWorldMatrix();
    Placed out{{}, renderer->mesh->indices};
    for (Vec3 p : renderer->mesh->positions) out.positions.push_back(model.MultiplyPoint3x4(p));
    return out;
}

// The sea's edges that only one of its triangles has: its outer border and the rim of its hole.
std::vector<std::pair<Vec3, Vec3>> OpenEdges(const Placed& m) {
    std::map<std::pair<uint32_t, uint32_t>, int> uses;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            uint32_t a = m.indices[t + k], b = m.indices[t + (k + 1) % 3];
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    std::vector<std::pair<Vec3, Vec3>> open;
    for (const auto& [edge, count] : uses)
        if (count == 1) open.push_back({m.positions[edge.first], m.positions[edge.second]});
    return open;
}

// How far above `p` an upward-facing triangle of `m` stands, or nothing if none stands over it.
std::optional<float> HeightAbove(const Placed& m, Vec3 p) {
    std::optional<float> best;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        // Barycentric weights in the ground plane; the normal's y is twice the triangle's area seen from above.
        const float area = engine::Cross(b - a, c - a).y;
        if (area <= 1e-9f) continue;
        const float wb = engine::Cross(p - a, c - a).y / area, wc = engine::Cross(b - a, p - a).y / area;
        if (wb < 0 || wc < 0 || wb + wc > 1) continue;
        const float y = a.y + wb * (b.y - a.y) + wc * (c.y - a.y) - p.y;
        if (!best || y > *best) best = y;
    }
    return best;
}

TEST(Decorations, TheSeasHoleLiesUnderTheIslandsGround) {
    // The sea is drawn behind everything, so wherever the island's ground stands above the water it covers the
    // water from any camera above the sea: a ray down to the water must pass through the ground to get there.
    // So every point of the hole's rim must have ground above it, and with it everything inside the rim.
    engine::Engine engine;
    scenes::AddEggWorld(engine);
    const Placed sea = InTheWorld(engine, "Sea"), island = InTheWorld(engine, "Island");
    ASSERT_FALSE(sea.positions.empty());
    ASSERT_FALSE(island.positions.empty());
    const Vec3 middle = scenes::kWrapperPosition;
    int rimEdges = 0;
    float nearest = 1e9f, farthest = 0;
    for (const auto& [from, to] : OpenEdges(sea)) {
        if (std::max(std::fabs(from.x - middle.x), std::fabs(from.z - middle.z)) > 60) continue;  // the border
        ++rimEdges;
        for (int k = 0; k <= 8; ++k) {
            const Vec3 p = engine::Lerp(from, to, float(k) / 8);
            const float r = std::hypot(p.x - middle.x, p.z - middle.z);
            nearest = std::min(nearest, r);
            farthest = std::max(farthest, r);
            SCOPED_TRACE(testing::Message() << "rim point " << p.x << ", " << p.z);
            std::optional<float> above = HeightAbove(island, p);
            ASSERT_TRUE(above.has_value()) << "no ground over it";
            EXPECT_GT(*above, 0.005f) << "the ground is too low over it";
        }
    }
    EXPECT_GT(rimEdges, 40) << "the sea has a hole under the island";
    // Reaching out towards the shore, well past the round hole of radius 2.5 the sea once had.
    EXPECT_GT(farthest, 3.0f);
    EXPECT_GE(nearest, 2.4f);
}

TEST(Decorations, RippleTexturesRepeatWithoutASeam) {
    for (int variant : {0, 1}) {
        engine::TexturePtr t = MakeRippleTexture(variant, 64);
        int worst = 0;
        for (int k = 0; k < 64; ++k) {
            // Across the wrap the step is no bigger than between any two neighbours inside.
            worst = std::max(worst, std::abs(int(t->pixel(0, k)[0]) - int(t->pixel(63, k)[0])));
            worst = std::max(worst, std::abs(int(t->pixel(k, 0)[0]) - int(t->pixel(k, 63)[0])));
        }
        EXPECT_LT(worst, 16) << variant;
        EXPECT_EQ(t->pixel(5, 5)[3], 255);
    }
}

TEST(Decorations, TheSmallModelsAreSmallAndTheIslandHasTwoPalms) {
    EXPECT_LE(MakeBoatMesh()->triangleCount(), 600u);
    EXPECT_LE(MakeBuoyMesh()->triangleCount(), 300u);
    EXPECT_LE(MakeGullMesh()->triangleCount(), 100u);
    std::vector<PalmSpot> palms = IslandPalms();
    ASSERT_EQ(palms.size(), 2u);
    for (const PalmSpot& p : palms) EXPECT_GT(p.mesh->triangleCount(), 0u);
}

}  // namespace
