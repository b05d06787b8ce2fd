// The launcher icon: a tile with a transparent margin and the egg standing in its middle, at every size.
#include <gtest/gtest.h>

#include "scenes/art/AppIcon.h"

namespace {

int Alpha(const engine::Texture& t, float x, float y) {
    return t.pixel(int(x * (t.width - 1)), int(y * (t.height - 1)))[3];
}

TEST(AppIcon, IsATileWithATransparentMarginAtEverySize) {
    for (int size : {48, 256, 512}) {
        SCOPED_TRACE(size);
        engine::TexturePtr icon = scenes::art::MakeAppIcon(size);
        ASSERT_EQ(icon->width, size);
        ASSERT_EQ(icon->height, size);
        EXPECT_EQ(Alpha(*icon, 0, 0), 0);  // corners outside the rounded tile
        EXPECT_EQ(Alpha(*icon, 1, 1), 0);
        EXPECT_EQ(Alpha(*icon, 0.5f, 0.5f), 255);  // the egg
        const uint8_t* egg = icon->pixel(size / 2, size / 2);
        EXPECT_GT(egg[0], egg[2]) << "the egg is gold, not the sky behind it";
    }
}

}  // namespace
