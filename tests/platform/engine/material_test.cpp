// Materials: their properties, the repeating sampler, what the 3D pass makes of texture layers and the dissolve,
// the UI stencil's geometry, and scenes loaded by build index.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/render/StencilClip.h"
#include "platform/engine/scene3d/Camera.h"
#include "platform/engine/scene3d/MeshRenderer.h"

using namespace engine;

namespace {

// Two opaque texels side by side, red on the left and blue on the right. Their centres lie at u =
// 0.25 and u = 0.75, where a blending sampler returns the pure colour; the tests choose their
// coordinates by this.
TexturePtr RedBlue() {
    auto t = std::make_shared<Texture>("rb", 2, 1);
    uint8_t* r = t->pixel(0, 0);
    r[0] = 255, r[3] = 255;
    uint8_t* b = t->pixel(1, 0);
    b[2] = 255, b[3] = 255;
    return t;
}

TEST(Material, PropertiesExistOnceSetAndTextureSettingsNeedTheTexture) {
    Material m("m");
    EXPECT_FALSE(m.HasProperty("_MainTex"));
    m.SetTextureOffset("_MainTex", {1, 1});
    EXPECT_FALSE(m.HasProperty("_MainTex")) << "no texture property, nothing to move";
    // A null texture is enough to make the property exist, and from then on offset and scale are
    // stored.
    m.SetTexture("_MainTex", nullptr);
    m.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    m.SetTextureScale("_MainTex", {2, 3});
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), (Vec2{0.5f, 0.25f}));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), (Vec2{2, 3}));
    // An unknown property reads as a scale of 1, which leaves coordinates unchanged, and an
    // unknown integer below reads as 0.
    EXPECT_EQ(m.GetTextureScale("_Other"), (Vec2{1, 1}));
    m.SetVector("_Position", {1, 2, 3, 0});
    m.SetInt("_StencilComp", 6);
    EXPECT_EQ(m.GetVector("_Position"), (Vec4{1, 2, 3, 0}));
    EXPECT_EQ(m.GetInt("_StencilComp"), 6);
    EXPECT_EQ(m.GetInt("_Missing"), 0);
}

TEST(Material, TheSamplerRepeatsAndBlendsNeighbours) {
    TexturePtr t = RedBlue();
    struct Case {
        Vec2 uv;
        float red, blue;
    } cases[] = {{{0.25f, 0.5f}, 1, 0}, {{1.25f, 0.5f}, 1, 0},      {{-0.75f, 3.5f}, 1, 0},
                 {{0.75f, 0.5f}, 0, 1}, {{0.5f, 0.5f}, 0.5f, 0.5f}, {{1e7f + 0.25f, 0}, 1, 0}};
    // Whole units are dropped from the coordinate: 1.25 and -0.75 both land on 0.25, the red
    // centre. At 0.5 the sample lies midway between the two centres and takes half of each.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.uv.x) + "," + std::to_string(c.uv.y));
        Color s = SampleRepeat(*t, c.uv);
        EXPECT_NEAR(s.r, c.red, 0.01f);
        EXPECT_NEAR(s.b, c.blue, 0.01f);
    }
    // An empty texture samples as white, which changes nothing when it is multiplied in.
    EXPECT_EQ(SampleRepeat(Texture{}, {0.5f, 0.5f}), Color::white());
}

// A square facing a camera 5 units away; every vertex at the same uv, so the square shows one sample.
struct QuadScene {
    // Owns the object behind the renderer pointer, so the pointer is good only as long as this
    // engine lives.
    Engine e;
    MeshRenderer* renderer;
    explicit QuadScene(bool withUvs = true) {
        e.CreateObject("Main Camera")->AddComponent<Camera>()->transform().setPosition({0, 0, -5});
        auto m = std::make_shared<Mesh>();
        m->positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        m->colors.assign(4, Color::white());
        if (withUvs) m->uvs.assign(4, {0.25f, 0.5f});
        // Each triangle is listed in both windings, four in all, yet the dissolve test expects two
        // to be drawn: only those facing the camera count.
        m->indices = {0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3};  // both faces
        renderer = e.CreateObject("Quad")->AddComponent<MeshRenderer>(m);
        // Keeps lighting out of the result, so a drawn colour is just the vertex colour times the
        // texture layers.
        renderer->lit = false;
    }
    // One vertex stands for the whole square because they all share a coordinate. Clear is
    // returned when nothing was drawn.
    Color Drawn() {
        DrawList list = BuildDrawList(e, 100, 100);
        if (list.commands.empty() || list.commands[0].triangles.vertices.empty()) return Color::clear();
        return list.commands[0].triangles.vertices[0].color;
    }
    size_t Triangles() {
        DrawList list = BuildDrawList(e, 100, 100);
        return list.commands.empty() ? 0 : list.commands[0].triangles.indices.size() / 3;
    }
};

TEST(MeshPass, TextureLayersAreSampledAtTheVerticesWithTheirOffsetAndTiling) {
    QuadScene s;
    auto material = std::make_shared<Material>("m");
    material->SetTexture("_MainTex", RedBlue());
    s.renderer->sharedMaterial = material;
    EXPECT_NEAR(s.Drawn().r, 1, 0.01f);
    EXPECT_NEAR(s.Drawn().b, 0, 0.01f);
    // 0.25 + 0.5 = 0.75, the blue centre. The change goes to the renderer's own instance and
    // leaves the shared material as it was, which the last check relies on.
    s.renderer->material()->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_NEAR(s.Drawn().b, 1, 0.01f) << "the renderer's own material is drawn";
    s.renderer->material()->SetTextureScale("_MainTex", {3, 1});  // 0.25 * 3 + 0.5 = 1.25: red again
    EXPECT_NEAR(s.Drawn().r, 1, 0.01f);
    // A second layer multiplies: blue over red leaves black.
    s.renderer->material()->SetTexture("_MainTex2", RedBlue());
    // The first layer is red at this point and the second samples blue at 0.75. Their product,
    // (1,0,0) times (0,0,1), has no channel left.
    s.renderer->material()->SetTextureOffset("_MainTex2", {0.5f, 0});
    EXPECT_NEAR(s.Drawn().r, 0, 0.01f);
    EXPECT_NEAR(s.Drawn().b, 0, 0.01f);
    s.renderer->DestroyMaterialInstance();
    EXPECT_NEAR(s.Drawn().r, 1, 0.01f) << "back to the shared material";
}

TEST(MeshPass, AMeshWithoutTextureCoordinatesShowsItsColours) {
    QuadScene s(false);
    auto material = std::make_shared<Material>("m");
    material->SetTexture("_MainTex", RedBlue());
    s.renderer->sharedMaterial = material;
    EXPECT_EQ(s.Drawn(), Color::white());
}

TEST(MeshPass, TrianglesNearTheDissolvePointAreNotDrawn) {
    QuadScene s;
    ASSERT_EQ(s.Triangles(), 2u);
    Material* m = s.renderer->material();
    m->SetVector("_Position", {0, 0, -0.5f, 0});
    EXPECT_EQ(s.Triangles(), 2u) << "no radius, no dissolve";
    m->SetFloat("_DissolveRadius", 1.0f);
    // The corners are 1.5 from the point, outside the radius, while each triangle's centroid, such
    // as (1/3, -1/3, 0), is about 0.69 away. So a triangle must go even though all its corners lie
    // beyond the radius.
    EXPECT_EQ(s.Triangles(), 0u);
    // Now even the nearest spot of the square is 3 away, so the same radius of 1 removes nothing.
    m->SetVector("_Position", {0, 0, -3, 0});
    EXPECT_EQ(s.Triangles(), 2u);
}

// Adds up half the absolute cross product of each triangle, so winding does not matter.
// Overlapping triangles are counted twice, which is how an overlap shows up as too large a sum.
float Area(const DrawTriangles& t) {
    float sum = 0;
    for (size_t i = 0; i + 2 < t.indices.size(); i += 3) {
        Vec2 a = t.vertices[t.indices[i]].position, b = t.vertices[t.indices[i + 1]].position,
             c = t.vertices[t.indices[i + 2]].position;
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return sum;
}

TEST(StencilClipper, OutsideAndInsideSplitTheRectWithoutOverlap) {
    const Rect rect{0, 0, 100, 100}, uv{0, 0, 1, 1};
    auto square = [](float x, float y, float s) {
        return std::vector<Vec2>{{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
    };
    std::vector<Vec2> octagon;
    for (int i = 0; i < 8; ++i) octagon.push_back({50 + 30 * std::cos(i * kPi / 4), 50 + 30 * std::sin(i * kPi / 4)});
    // Eight triangles meet at the centre, each with two sides of 30 and 45 degrees between them: 8
    // * 0.5 * 900 * 0.707, about 2546.
    const float octagonArea = 0.5f * 8 * 30 * 30 * std::sin(kPi / 4);
    struct Case {
        const char* name;
        std::vector<Vec2> hole;
        // The area the mask shares with the rect, not the mask's own. The square over the corner
        // runs from -10 to 20, so 20 * 20 = 400 of its 900 counts.
        float inside;
    } cases[] = {{"square in the middle", square(40, 40, 20), 400},
                 {"octagon", octagon, octagonArea},
                 {"over the corner", square(-10, -10, 30), 400},
                 {"beside the rect", square(150, 0, 20), 0},
                 {"wider than the rect", square(-50, -50, 200), 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StencilClipper clip;
        clip.SetMask(c.hole);
        DrawTriangles outside, inside, all;
        clip.Clip(rect, uv, Color::white(), StencilCompare::NotEqual, outside);
        clip.Clip(rect, uv, Color::white(), StencilCompare::Equal, inside);
        // Always ignores the mask, so the whole rect comes back.
        clip.Clip(rect, uv, Color::white(), StencilCompare::Always, all);
        EXPECT_NEAR(Area(inside), c.inside, 0.5f);
        EXPECT_NEAR(Area(outside), 10000 - c.inside, 0.5f) << "the pieces cover the rest exactly once";
        EXPECT_NEAR(Area(all), 10000, 1e-3f);
        // Cutting creates new vertices along the mask's edge. Since the rect spans 100 units and
        // the uv spans 1, each of them must have a uv of its position divided by 100, or the image
        // would be distorted around the hole.
        for (const DrawVertex& v : outside.vertices) {
            EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-5f);
            EXPECT_NEAR(v.uv.y, v.position.y / 100, 1e-5f);
        }
    }
}

TEST(StencilClipper, ARectFarPastTheBoundsIsCutToThem) {
    StencilClipper clip;
    clip.SetMask({{40, 40}, {60, 40}, {60, 60}, {40, 60}});
    clip.SetBounds({0, 0, 100, 100});
    DrawTriangles out;
    clip.Clip({-1e5f, -1e5f, 2e5f, 2e5f}, {0, 0, 1, 1}, Color::white(), StencilCompare::NotEqual, out);
    // What remains is the bounds less the hole: 100 * 100 - 20 * 20 = 9600. Without the cut to the
    // bounds the area would be in the billions.
    EXPECT_NEAR(Area(out), 9600, 0.5f);
    for (const DrawVertex& v : out.vertices) {
        EXPECT_GE(v.position.x, 0);
        EXPECT_LE(v.position.y, 100);
    }
}

TEST(Scenes, TheRegistrationOrderIsTheBuildOrder) {
    Engine e;
    e.RegisterScene("Zero", [](Engine&) {});
    e.RegisterScene("One", [](Engine& en) { en.CreateObject("InOne"); });
    e.RegisterScene("Zero", [](Engine&) {});  // registered again: keeps its index
    ASSERT_EQ(e.scenesInBuild(), (std::vector<std::string>{"Zero", "One"}));
    // True means the request was accepted; the scene becomes active during the Step that follows.
    EXPECT_TRUE(e.LoadScene(1));
    e.Step(0.02f);
    EXPECT_EQ(e.activeSceneName(), "One");
    // With two scenes the valid indices are 0 and 1. An index just past the end or below zero is
    // refused with false, and the refusal is logged.
    EXPECT_FALSE(e.LoadScene(2));
    EXPECT_FALSE(e.LoadScene(-1));
    EXPECT_TRUE(e.log().Contains("Scene with build index 2 couldn't be loaded"));
}

}  // namespace
