/*
 * Builds the procedural meshes and textures and checks them by measurement, with no stored
 * pictures to compare against. The shipped egg catalogue is loaded once and supplies the looks for
 * the egg and dragon tests, so a changed entry there is tested as geometry too. Meshes pass
 * through one shared validity check with a triangle budget, and then each test adds what is
 * particular to its shape. Textures are judged by size, alpha and a few sampled pixels. The
 * catalogue parser is also fed broken input, and each message must name the problem.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "scenes/art/Backdrop.h"
#include "scenes/art/DragonMeshes.h"
#include "scenes/art/EggCatalogue.h"
#include "scenes/art/EggMesh.h"
#include "scenes/art/Icons.h"
#include "scenes/art/PropMeshes.h"

namespace {

using namespace scenes::art;
using engine::Mesh;
using engine::Vec3;

// The folder comes from the build as a macro holding a string, so the test does not depend on the
// directory it is run from.
const std::string kCataloguePath = std::string(DRAGONEGG_ASSETS_DIR) + "/eggs.json";

// The file is read on the first call and the same list is returned afterwards. A load error is
// therefore reported only in the test that happens to call this first.
const std::vector<EggCatalogueEntry>& Catalogue() {
    static const auto catalogue = [] {
        std::string error;
        auto entries = LoadEggCatalogue(kCataloguePath, &error);
        EXPECT_EQ(error, "");
        return entries;
    }();
    return catalogue;
}

// Everything a renderer relies on: matching arrays, indices in range, unit normals, colours in range, and
// every face turned the way its vertex normals say (an inside-out face shows as a hole when culled).
void ExpectValidMesh(const Mesh& m, size_t maxTriangles, const std::string& what) {
    // An ASSERT below leaves only this helper, not the test that called it, so the caller goes on
    // to its next mesh. The trace adds the mesh's name to each failure.
    SCOPED_TRACE(what);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.colors.size(), m.positions.size());
    EXPECT_LE(m.triangleCount(), maxTriangles);
    // This must come before the face loop, which uses the indices to look up positions and normals
    // without checking them again.
    for (uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) {
        // One infinite or NaN part makes the sum infinite or NaN, so a single test covers all
        // three coordinates.
        ASSERT_TRUE(std::isfinite(m.positions[i].x + m.positions[i].y + m.positions[i].z));
        ASSERT_NEAR(Length(m.normals[i]), 1.0f, 1e-3f) << "vertex " << i;
        const auto& c = m.colors[i];
        ASSERT_TRUE(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1 && c.a > 0 && c.a <= 1);
    }
    size_t inverted = 0;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        Vec3 face = Cross(b - a, c - a);
        // A triangle with almost no area, such as one whose corners coincide, has no direction to
        // compare, so it is skipped.
        if (Length(face) < 1e-9f) continue;
        // Only the sign of the dot product matters, so the sum of the three normals serves as
        // their average without being scaled.
        Vec3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
        if (Dot(face, n) <= 0) ++inverted;
    }
    EXPECT_EQ(inverted, 0u) << "faces turned against their normals";
}

struct Bounds {
    // The box starts inside out, so the first point added sets both corners. With no points it
    // stays inside out.
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    void Add(Vec3 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
};

TEST(EggCatalogue, TheShippedCatalogueListsEveryEggOnceAndNoPlayerGetsStuck) {
    const auto& eggs = Catalogue();
    ASSERT_EQ(eggs.size(), EggTypeNames().size());
    std::vector<std::string> names;
    for (const auto& e : eggs) names.push_back(e.eggType);
    // Comparing the whole lists checks the order as well as the names, so the catalogue has to
    // follow EggTypeNames().
    EXPECT_EQ(names, EggTypeNames());
    EXPECT_EQ(eggs[0].cost, 0);
    EXPECT_EQ(eggs[0].costType, "GOLD");
    // Tapping an egg pays at least a coin per point of its health, and the idle collector adds only a trickle,
    // so each coin-priced egg must be affordable from cracking the eggs before it.
    long earned = 0;
    // The price is compared before the egg's own health is added, since an egg cannot pay for
    // itself. A first egg priced in gold must thus be free, and if it has 800 health the next one
    // may cost at most 800.
    for (const auto& e : eggs) {
        if (e.costType == "GOLD") {
            EXPECT_LE(e.cost, earned) << e.eggType;
        }
        earned += e.maxHealth;
        // A newly hatched dragon starts at 200 feed and must have room to be fed.
        EXPECT_GT(e.maxFeed, 200) << e.eggType;
    }
}

TEST(EggCatalogue, BadFilesAreRejectedWithTheProblemNamed) {
    // A complete and valid entry. Each case below breaks one thing in a copy of it, so the
    // reported problem can only come from that change.
    const nlohmann::json gold = nlohmann::json::parse(R"({
        "eggType": "GOLD", "cost": 0, "costType": "GOLD", "maxHealth": 800, "maxFeed": 600,
        "particleColor": [1, 0.8, 0.3, 1],
        "look": {"eggSize": 1, "eggTop": [1, 1, 0], "eggBottom": [1, 0.5, 0], "pattern": "spots",
                 "patternColor": [1, 1, 1], "patternCount": 5, "dragonSize": 1, "dragonBody": [1, 0.7, 0.2],
                 "dragonBelly": [1, 1, 0.8], "dragonWing": [1, 0.5, 0.2], "dragonHorn": [1, 1, 1],
                 "dragonEye": [0, 0.5, 0.5]}})");
    // `expected` is a part of the message rather than all of it, so the wording around it may
    // change without breaking the case.
    struct Case {
        std::function<void(nlohmann::json&)> change;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {[](auto& e) { e.erase("maxHealth"); }, "entry 1 (GOLD), field \"maxHealth\" is missing"},
        {[](auto& e) { e["cost"] = "free"; }, "\"cost\" must be a whole number"},
        {[](auto& e) { e["cost"] = 2.5; }, "\"cost\" must be a whole number"},
        {[](auto& e) { e["cost"] = -5; }, "\"cost\" must not be negative"},
        {[](auto& e) { e["maxFeed"] = -1; }, "\"maxFeed\" must not be negative"},
        {[](auto& e) { e["maxHealth"] = 0; }, "\"maxHealth\" must be at least 1"},
        {[](auto& e) { e["eggType"] = "PURPLE"; }, "unknown egg type \"PURPLE\""},
        {[](auto& e) { e["costType"] = "COINS"; }, "\"costType\" must be \"GOLD\" or \"DIAMONDS\""},
        {[](auto& e) {
             e["particleColor"] = {1, 1, 1};
         },
         "\"particleColor\" must be [r, g, b, a]"},
        {[](auto& e) {
             e["look"]["eggTop"] = {2, 0, 0};
         },
         "look, field \"eggTop\" has a part outside 0..1"},
        {[](auto& e) { e["look"]["pattern"] = "plaid"; }, "unknown pattern \"plaid\""},
        {[](auto& e) { e["look"].erase("dragonEye"); }, "look, field \"dragonEye\" is missing"},
        {[](auto& e) { e["maxHelth"] = 5; }, "unknown field \"maxHelth\""},
        {[](auto& e) { e["look"] = 3; }, "\"look\" must be an object"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one case's damage out of the next.
        nlohmann::json entry = gold;
        c.change(entry);
        std::string error;
        // A single bad entry empties the whole result; the good part of a catalogue is never
        // returned on its own.
        EXPECT_TRUE(ParseEggCatalogue(nlohmann::json::array({entry}).dump(), &error).empty()) << c.expected;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    }
    // Problems of the file as a whole, which no single entry shows. Entries are counted from 1 in
    // messages, so the repeated one is entry 2.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"[{", "not valid JSON"},
        {"{}", "must be a JSON array"},
        {"[]", "lists no eggs"},
        {nlohmann::json::array({gold, gold}).dump(), "entry 2: egg type GOLD is listed twice"},
    };
    for (const auto& [text, expected] : files) {
        std::string error;
        EXPECT_TRUE(ParseEggCatalogue(text, &error).empty());
        EXPECT_NE(error.find(expected), std::string::npos) << "got: " << error;
    }
    // This entry is valid by itself and fails only because the catalogue also needs a GOLD egg.
    nlohmann::json red = gold;
    red["eggType"] = "RED";
    std::string error;
    EXPECT_TRUE(ParseEggCatalogue(nlohmann::json::array({red}).dump(), &error).empty());
    EXPECT_NE(error.find("no GOLD egg"), std::string::npos) << error;
    // The same error string is used again, so the loader has to put its own message there for the
    // next check to pass.
    EXPECT_TRUE(LoadEggCatalogue("/nonexistent/eggs.json", &error).empty());
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(EggMesh, EveryEggIsAValidEggShapeOfItsSize) {
    for (const auto& entry : Catalogue()) {
        const EggLook& look = entry.look;
        auto mesh = MakeEggMesh(look);
        ExpectValidMesh(*mesh, 1700, entry.eggType);
        Bounds b;
        for (Vec3 p : mesh->positions) b.Add(p);
        EggDimensions size = EggDimensionsFor(look);
        // The tolerances scale with the egg, 2 percent of its height and 3 percent of its width,
        // so large and small eggs are held to the same shape.
        EXPECT_NEAR(b.hi.y - b.lo.y, size.height, 0.02f * size.height) << entry.eggType;
        EXPECT_NEAR(b.hi.x - b.lo.x, size.width, 0.03f * size.width) << entry.eggType;
        // The sum of the top and bottom is twice the centre's height, so the centre may be off by
        // at most 0.005.
        EXPECT_NEAR(b.hi.y + b.lo.y, 0.0f, 0.01f) << "centred";
        // An egg: the ring a quarter down from the top is narrower than the one a quarter up from the bottom.
        float upper = 0, lower = 0;
        for (Vec3 p : mesh->positions) {
            // Dividing by the height puts the egg between -0.5 and 0.5 whatever its size, so the
            // quarter marks are at 0.25 and -0.25.
            float r = std::hypot(p.x, p.z), y = p.y / size.height;
            if (std::fabs(y - 0.25f) < 0.03f) upper = std::max(upper, r);
            if (std::fabs(y + 0.25f) < 0.03f) lower = std::max(lower, r);
        }
        // If no vertex fell within 0.03 of the lower mark, `lower` would stay 0 and this would
        // fail, so the mesh needs a ring near there.
        EXPECT_LT(upper, lower * 0.95f) << entry.eggType;
    }
}

TEST(EggMesh, ThePatternIsPaintedOnInItsOwnColour) {
    EggLook look = Catalogue().front().look;
    look.pattern = EggPattern::None;
    // The same look without a pattern gives the triangle count that each pattern has to exceed by
    // more than 60.
    size_t plain = MakeEggMesh(look)->triangleCount();
    for (EggPattern pattern : {EggPattern::Spots, EggPattern::Stripes, EggPattern::Zigzag, EggPattern::Stars,
                               EggPattern::Snowflakes, EggPattern::Scales}) {
        look.pattern = pattern;
        look.patternColor = {0.1f, 0.2f, 0.9f, 1};
        auto mesh = MakeEggMesh(look);
        EXPECT_GT(mesh->triangleCount(), plain + 60) << EggPatternName(pattern);
        // The pattern colour has 0.9 blue and 0.1 red, a gap of 0.8, so a margin of 0.3 still
        // finds it if shading darkens it somewhat.
        size_t blue = std::count_if(mesh->colors.begin(), mesh->colors.end(), [](auto c) { return c.b > c.r + 0.3f; });
        EXPECT_GT(blue, 50u) << EggPatternName(pattern);
    }
}

TEST(DragonMeshes, TheDragonIsTenValidPartsStandingWhereTheEggStood) {
    const std::vector<std::string> expected = {"body",  "belly",    "head",      "snout", "eyes",
                                               "horns", "leftWing", "rightWing", "tail",  "legs"};
    for (const auto& entry : Catalogue()) {
        auto parts = MakeDragonMeshes(entry.look);
        std::map<std::string, engine::Mat4> world;
        std::vector<std::string> names;
        Bounds all;
        size_t triangles = 0;
        std::map<std::string, float> centreX;
        for (const auto& part : parts) {
            names.push_back(part.name);
            // Parts have to be listed parents first. The world matrix below is the parent's matrix
            // times the local one, so the parent's must already be in the map.
            ASSERT_TRUE(part.parent.empty() || world.count(part.parent)) << part.name << " before its parent";
            ASSERT_TRUE(part.mesh);
            ExpectValidMesh(*part.mesh, 2000, entry.eggType + " " + part.name);
            auto local = engine::Mat4::TRS(part.localPosition, part.localRotation, Vec3::one());
            world[part.name] = part.parent.empty() ? local : world[part.parent] * local;
            // Two boxes are filled from the same points: `all` for the whole dragon and `b` for
            // this part, whose middle tells left from right.
            Bounds b;
            for (Vec3 p : part.mesh->positions) {
                all.Add(world[part.name].MultiplyPoint3x4(p));
                b.Add(world[part.name].MultiplyPoint3x4(p));
            }
            centreX[part.name] = (b.lo.x + b.hi.x) / 2;
            triangles += part.mesh->triangleCount();
        }
        EXPECT_EQ(names, expected);
        // The budget for the whole dragon is well under ten times the limit for a part, so the
        // parts cannot all be near their own limit.
        EXPECT_LE(triangles, 7500u);
        float size = entry.look.dragonSize;
        // The egg is centred on its origin, so its foot is half its height below. The dragon's
        // lowest point must be half its size below too, or it would float or sink when it takes
        // the egg's place. For a size of 2 that is -1.
        EXPECT_NEAR(all.lo.y, -0.5f * size, 1e-3f) << entry.eggType;
        EXPECT_GT(all.hi.y, 0.35f * size);
        EXPECT_LT(all.hi.y, 0.55f * size);
        // Left is negative x. Each wing's middle must be clear of the body by a fifth of the
        // dragon's size, which also catches two wings that were swapped.
        EXPECT_LT(centreX["leftWing"], -0.2f * size);
        EXPECT_GT(centreX["rightWing"], 0.2f * size);
    }
}

TEST(PropMeshes, FoodAndPickupsAreSmallValidMeshes) {
    // The limits differ because they are budgets for each kind of prop, not a common rule.
    for (FoodKind kind : kAllFoodKinds) ExpectValidMesh(*MakeFoodMesh(kind), 800, FoodName(kind));
    ExpectValidMesh(*MakeCandyCaneMesh(), 1200, "candy cane");
    ExpectValidMesh(*MakeDiamondMesh(), 200, "diamond");
}

TEST(Backdrop, SkyAndLandStayWithinTheirBudget) {
    size_t total = 0;
    const std::vector<std::pair<std::string, engine::MeshPtr>> pieces = {{"island", MakeIslandMesh()},
                                                                         {"shop island", MakeShopIslandMesh()},
                                                                         {"water", MakeWaterMesh()},
                                                                         {"cloud 0", MakeCloudMesh(0)},
                                                                         {"cloud 1", MakeCloudMesh(1)}};
    for (const auto& [name, mesh] : pieces) {
        ExpectValidMesh(*mesh, 3500, name);
        total += mesh->triangleCount();
    }
    // Five pieces at 3500 each would be 17500, so this total is the tighter limit and a piece can
    // only grow at the cost of the others.
    EXPECT_LE(total, 7000u);
    auto sky = MakeSkyTexture();
    ASSERT_EQ(sky->width, 64);
    ASSERT_EQ(sky->height, 256);
    // Row 0 is the top of the picture, so row 255 is the horizon.
    const uint8_t *top = sky->pixel(10, 0), *bottom = sky->pixel(10, 255);
    EXPECT_GT(top[2], top[0] + 80) << "blue at the top";
    EXPECT_GT(bottom[0], bottom[2]) << "warm at the horizon";
    // One see-through row would let whatever is behind the sky show, so each row is checked, in
    // its first column.
    for (int y = 0; y < sky->height; ++y) ASSERT_EQ(sky->pixel(0, y)[3], 255);
}

// The share of pixels that are not fully transparent. Pixels are four bytes with alpha last, so
// the walk starts at byte 3 and goes in steps of 4; a faint edge pixel counts as much as a solid
// one.
double Coverage(const engine::Texture& t) {
    size_t covered = 0;
    for (size_t i = 3; i < t.rgba.size(); i += 4) covered += t.rgba[i] > 0;
    return double(covered) / (t.width * t.height);
}

void ExpectClearCorners(const engine::Texture& t) {
    for (auto [x, y] : {std::pair{0, 0}, {t.width - 1, 0}, {0, t.height - 1}, {t.width - 1, t.height - 1}})
        EXPECT_EQ(t.pixel(x, y)[3], 0) << t.name << " corner " << x << "," << y;
}

TEST(Icons, EveryIconIsADrawingOnATransparentGround) {
    // Holds the raw pixels of the icons drawn so far. An insert that adds nothing means that two
    // kinds came out the same, byte for byte.
    std::set<std::vector<uint8_t>> seen;
    for (IconKind kind : kAllIconKinds) {
        auto icon = MakeIcon(kind, 128);
        ASSERT_EQ(icon->width, 128);
        ASSERT_EQ(icon->height, 128);
        ASSERT_EQ(icon->rgba.size(), 128u * 128 * 4);
        EXPECT_EQ(icon->name, IconName(kind));
        ExpectClearCorners(*icon);
        // The two limits catch a nearly empty picture and one that fills its ground. At 128 by 128
        // they allow roughly 2460 to 13930 covered pixels out of 16384.
        EXPECT_GT(Coverage(*icon), 0.15) << icon->name;
        EXPECT_LT(Coverage(*icon), 0.85) << icon->name;
        EXPECT_TRUE(seen.insert(icon->rgba).second) << icon->name << " looks like another icon";
        EXPECT_EQ(MakeIcon(kind, 48)->width, 48);
    }
    // The left arrow is the right one seen in a mirror.
    auto left = MakeIcon(IconKind::ArrowLeft, 64), right = MakeIcon(IconKind::ArrowRight, 64);
    // Counts pixels whose alpha differs by more than 8 of 255 from the mirrored column, 63 - x.
    // Smoothed edges may not mirror exactly, so fewer than 20 of the 4096 pixels are allowed to
    // differ.
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) differing += std::abs(left->pixel(x, y)[3] - right->pixel(63 - x, y)[3]) > 8;
    EXPECT_LT(differing, 20);
}

TEST(Icons, PanelAndSparkleHaveOpaqueMiddlesAndClearCorners) {
    PanelStyle style;
    auto panel = MakePanel(200, 80, style);
    ASSERT_EQ(panel->width, 200);
    ASSERT_EQ(panel->height, 80);
    ExpectClearCorners(*panel);
    EXPECT_EQ(panel->pixel(100, 40)[3], 255);
    const uint8_t* edge = panel->pixel(100, 2);  // inside the border, halfway along the top
    // Style colours run from 0 to 1 and pixels from 0 to 255, and a difference of 3 leaves room
    // for rounding and blending.
    EXPECT_NEAR(edge[0], style.border.r * 255, 3);
    EXPECT_NEAR(edge[2], style.border.b * 255, 3);
    ExpectClearCorners(*MakePanel(24, 24, style));  // corners wider than the panel are clamped, not lost
    auto sparkle = MakeSparkle(64);
    ExpectClearCorners(*sparkle);
    // The middle has to be bright as well as opaque, so both alpha and red are checked.
    EXPECT_GT(sparkle->pixel(32, 32)[3], 240);
    EXPECT_GT(sparkle->pixel(32, 32)[0], 240);
}

}  // namespace
