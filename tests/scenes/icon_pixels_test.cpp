// The painter's output, pinned to the byte: every icon, panel and sparkle at a few sizes, as fingerprints of
// the images the painter made before it learnt to skip pixels no shape reaches and to fill a row at a time.
// A change to the art itself changes these on purpose; anything else that changes one is a fault.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "scenes/art/Icons.h"

namespace {

using namespace scenes::art;

// FNV-1a over the size and the RGBA bytes.
uint64_t Fingerprint(const engine::Texture& t) {
    // Every pinned value below depends on this start value and on the multiplier, so changing
    // either one invalidates the whole table.
    uint64_t h = 1469598103934665603ull;
    // The byte goes in before the multiplication, which makes the result depend on the order of
    // the bytes. The product wraps at 64 bits, which is well defined for unsigned numbers.
    auto add = [&](uint8_t b) { h = (h ^ b) * 1099511628211ull; };
    // The size goes in first, so two images with the same bytes but another shape, such as 2x8 and
    // 4x4, differ. Shifting takes the low byte first on any machine: a width of 200 enters as 200,
    // 0, 0, 0.
    for (int v : {t.width, t.height})
        for (int i = 0; i < 4; ++i) add(uint8_t(v >> (8 * i)));
    for (uint8_t b : t.rgba) add(b);
    return h;
}

// One pinned image. The painter is kept as a callable, so the painting happens inside the test
// that checks it and not while the table is built.
struct Picture {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest demands.
    std::string name;
    std::function<engine::TexturePtr()> make;
    uint64_t fingerprint;
};

// Goes through PaintIcon, which paints afresh at each call, and not through the shared texture of
// MakeIcon. The lambda copies kind and size because it runs long after this function has returned.
Picture Icon(IconKind kind, int size, uint64_t fingerprint) {
    return {std::string(IconName(kind)) + "_" + std::to_string(size), [=] { return PaintIcon(kind, size); },
            fingerprint};
}

// GoogleTest finds this by its name and signature when it prints a parameter; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }

std::string PictureName(const testing::TestParamInfo<Picture>& info) { return info.param.name; }

class PaintedPixels : public testing::TestWithParam<Picture> {};

// On a mismatch the new fingerprint is printed as a C++ literal in the table's own form, so an
// intended change to the art can be copied straight into its row.
TEST_P(PaintedPixels, AreThoseThePainterAlwaysMade) {
    const engine::TexturePtr t = GetParam().make();
    char got[32];
    // The text takes 21 characters and its terminator, well within the 32. The cast is there
    // because uint64_t is unsigned long on some platforms, while the format expects unsigned long
    // long.
    std::snprintf(got, sizeof got, "0x%016llxull", static_cast<unsigned long long>(Fingerprint(*t)));
    EXPECT_EQ(Fingerprint(*t), GetParam().fingerprint) << "now " << got;
}

// Sixteen kinds are pinned at both 128 and 37, the odd size putting the centre in the middle of a
// pixel. A few more rows cover 256 and the single-pixel icon, and the panels and sparkles follow.
INSTANTIATE_TEST_SUITE_P(
    Icons, PaintedPixels,
    testing::Values(
        Icon(IconKind::Coin, 128, 0xdd0eb23baf52ca7eull), Icon(IconKind::Diamond, 128, 0x9f17a5c137a47183ull),
        Icon(IconKind::TapPower, 128, 0x5a5fd3ad61ba2534ull), Icon(IconKind::SoundOn, 128, 0x00b39f838bf57d27ull),
        Icon(IconKind::SoundOff, 128, 0x438f32ada4541235ull), Icon(IconKind::Shop, 128, 0xf6151ee8a340a9e7ull),
        Icon(IconKind::Collector, 128, 0x64a93d41a1a4ef29ull), Icon(IconKind::ArrowLeft, 128, 0x05c05514ba0c619dull),
        Icon(IconKind::ArrowRight, 128, 0xf3c8da0973b7ab1dull), Icon(IconKind::Time, 128, 0x993ea9216d9eafddull),
        Icon(IconKind::Capacity, 128, 0x1501f53df6323bb9ull), Icon(IconKind::Video, 128, 0xeab4490d2e28e8fcull),
        Icon(IconKind::CandyCane, 128, 0x66c265e7495e019cull), Icon(IconKind::Leaderboard, 128, 0x88646e82fb1e1d43ull),
        Icon(IconKind::Close, 128, 0x0fd38d07d751b20bull), Icon(IconKind::Gift, 128, 0x8428e6301507d49bull),
        Icon(IconKind::Coin, 37, 0x302e12a9b2fabf11ull), Icon(IconKind::Diamond, 37, 0x8555ecc4f76933cfull),
        Icon(IconKind::TapPower, 37, 0xbb612b630e515f86ull), Icon(IconKind::SoundOn, 37, 0xa8ea959ed21fb1b4ull),
        Icon(IconKind::SoundOff, 37, 0x24b44576f6981470ull), Icon(IconKind::Shop, 37, 0x44878eb4bac7ce22ull),
        Icon(IconKind::Collector, 37, 0x0a436a1d262349baull), Icon(IconKind::ArrowLeft, 37, 0xa9e51624f48a2bf4ull),
        Icon(IconKind::ArrowRight, 37, 0xcb9e6933698c5020ull), Icon(IconKind::Time, 37, 0xf1f71e2aaeacc5f1ull),
        Icon(IconKind::Capacity, 37, 0x930e5148e3ee15bbull), Icon(IconKind::Video, 37, 0x05b884acc77969b8ull),
        Icon(IconKind::CandyCane, 37, 0x87202e4d13f5cc3eull), Icon(IconKind::Leaderboard, 37, 0xb51491422cfd03dfull),
        Icon(IconKind::Close, 37, 0x2d74201ddc0d8d92ull), Icon(IconKind::Gift, 37, 0xe72556eab9a0baf6ull),
        Icon(IconKind::Diamond, 256, 0xa655ed5855c491b5ull), Icon(IconKind::CandyCane, 256, 0xa6f84ac3485f1348ull),
        Icon(IconKind::Coin, 1, 0x5079f0bf0c8f73eeull),
        Picture{"Panel_200x80", [] { return MakePanel(200, 80); }, 0xe8453aa2771485f7ull},
        Picture{"Panel_24x24", [] { return MakePanel(24, 24); }, 0x0f1ce41ebdfaa417ull},
        Picture{"Panel_640x90_square",
                [] {
                    PanelStyle style;
                    // No rounding together with a wide border takes the panel painter through
                    // square corners, which the two default panels do not ask for.
                    style.cornerRadius = 0;
                    style.borderWidth = 9;
                    return MakePanel(640, 90, style);
                },
                0x002c0a0b5559a487ull},
        Picture{"Sparkle_64", [] { return MakeSparkle(64); }, 0x5734645a44161183ull},
        Picture{"Sparkle_33", [] { return MakeSparkle(33); }, 0x22450e27a3a3901full}),
    PictureName);

// Comparing the pointers tells whether the texture is the same object, comparing rgba whether the
// pixels are equal. Another size or another kind must give another object, and PaintIcon must give
// equal pixels in a texture of its own.
TEST(Icons, EachKindAndSizeIsPaintedOnceAndShared) {
    const engine::TexturePtr first = MakeIcon(IconKind::Diamond, 64);
    EXPECT_EQ(MakeIcon(IconKind::Diamond, 64), first);
    EXPECT_NE(MakeIcon(IconKind::Diamond, 65), first);
    EXPECT_NE(MakeIcon(IconKind::Coin, 64), first);
    EXPECT_EQ(PaintIcon(IconKind::Diamond, 64)->rgba, first->rgba);
    EXPECT_NE(PaintIcon(IconKind::Diamond, 64), first);
}

// What the scenes hold is painted when first drawn, into the very pixels the eager painters give.
TEST(Icons, PicturesPaintedWhenDrawnMatchThePaintedOnes) {
    const engine::TexturePtr icon = IconWhenDrawn(IconKind::Gift, 72);
    EXPECT_EQ(icon->width, 72);
    EXPECT_EQ(icon->height, 72);
    // MakeIcon must find the texture that IconWhenDrawn handed out, so both have to look in the
    // same store. The next line then expects its pixels to be there without a call to Paint.
    EXPECT_EQ(MakeIcon(IconKind::Gift, 72), icon) << "one texture a kind and size, painted or not";
    EXPECT_EQ(icon->rgba, PaintIcon(IconKind::Gift, 72)->rgba);

    PanelStyle style;
    style.cornerRadius = 12;
    const engine::TexturePtr panel = PanelWhenDrawn(150, 60, style);
    EXPECT_EQ(panel->width, 150);
    EXPECT_EQ(panel->height, 60);
    // The size is already known while the pixels are still missing, so code that reads rgba before
    // a paint finds it empty.
    EXPECT_TRUE(panel->rgba.empty()) << "nothing painted before a draw asks";
    // Stands in for the first draw; the result must equal the panel painted at once with the same
    // size and style.
    panel->Paint();
    EXPECT_EQ(panel->rgba, MakePanel(150, 60, style)->rgba);
}

}  // namespace
