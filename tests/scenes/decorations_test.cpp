// The moving scenery's models: the rippled sea and its textures, the boat, the buoy, the gulls and the palms.
#include <gtest/gtest.h>

#include <cstdlib>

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
