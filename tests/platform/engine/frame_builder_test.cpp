// The frame's draw list: projected, culled, clipped, lit and sorted 3D triangles, particles, then the UI.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/render/FrameBuilder.h"
#include "platform/engine/scene3d/Camera.h"
#include "platform/engine/scene3d/Light.h"
#include "platform/engine/scene3d/MeshRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

using namespace engine;

namespace {

// A unit sphere, wound so that each triangle's Cross(b - a, c - a) points outwards.
MeshPtr Sphere(int stacks = 12, int slices = 16, Color color = Color::white()) {
    auto m = std::make_shared<Mesh>();
    // Both loops run to their upper bound inclusive, so the seam and the poles hold repeated
    // vertices and each ring has slices + 1 of them. The index arithmetic in `at` depends on that
    // stride.
    for (int i = 0; i <= stacks; ++i)
        for (int j = 0; j <= slices; ++j) {
            float th = kPi * i / stacks, ph = 2 * kPi * j / slices;
            Vec3 p{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
            m->positions.push_back(p);
            // The sphere has radius 1 round the origin, so a position is also its own unit normal.
            m->normals.push_back(p);
            m->colors.push_back(color);
        }
    auto at = [&](int i, int j) { return uint32_t(i * (slices + 1) + j); };
    auto tri = [&](uint32_t a, uint32_t b, uint32_t c) {
        Vec3 pa = m->positions[a], n = Cross(m->positions[b] - pa, m->positions[c] - pa);
        // The top ring falls on a single point, so triangles with an edge along it have no area
        // and no normal to test the winding by. They are dropped.
        if (Length(n) < 1e-9f) return;
        // The sum of the three corners points from the centre out through the triangle. If the
        // normal runs against it, swapping two corners turns the winding round.
        if (Dot(n, pa + m->positions[b] + m->positions[c]) < 0) std::swap(b, c);
        m->indices.insert(m->indices.end(), {a, b, c});
    };
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            tri(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            tri(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return m;
}

// A square facing -z (towards a camera looking along +z), of half size h.
MeshPtr Square(float h, Color color) {
    auto m = std::make_shared<Mesh>();
    m->positions = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    m->colors.assign(4, color);
    // Corners 0, 1, 2 give edges (0, 2h, 0) and (2h, 2h, 0), whose cross product is (0, 0, -4h²),
    // so the front faces -z. Another order would make the square a back face, which is culled.
    m->indices = {0, 1, 2, 0, 2, 3};
    return m;
}

// Returns the renderer so that a test can set further flags before the frame is built. With `lit`
// false the vertex colours reach the list unchanged and can be compared exactly.
MeshRenderer* Draw(Engine& e, MeshPtr mesh, Vec3 at, Color tint = Color::white(), bool lit = true) {
    GameObject* o = e.CreateObject("Model");
    o->transform().setPosition(at);
    auto* r = o->AddComponent<MeshRenderer>(std::move(mesh), tint);
    r->lit = lit;
    return r;
}

Camera* MakeCamera(Engine& e, Vec3 at) {
    GameObject* o = e.CreateObject("Main Camera");
    o->transform().setPosition(at);
    return o->AddComponent<Camera>();
}

bool Inside(Vec2 p, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    auto side = [](Vec2 u, Vec2 v, Vec2 w) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
    float d1 = side(a.position, b.position, p), d2 = side(b.position, c.position, p),
          d3 = side(c.position, a.position, p);
    // Accepts either winding, since only coverage matters here. A point on an edge gives a zero
    // and counts as inside, so the diagonal of a square leaves no gap.
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// The colour a painter would leave at a pixel: the last triangle covering it.
std::optional<Color> ColourAt(const DrawTriangles& t, Vec2 p) {
    std::optional<Color> c;
    for (size_t i = 0; i + 2 < t.indices.size(); i += 3) {
        const DrawVertex &a = t.vertices[t.indices[i]], &b = t.vertices[t.indices[i + 1]],
                         &v = t.vertices[t.indices[i + 2]];
        // Later triangles overwrite earlier ones, as in painting. The colour is that of the first
        // corner, not a blend, so lit meshes are compared with loose bounds. Where nothing covers
        // the pixel the result stays empty.
        if (Inside(p, a, b, v)) c = a.color;
    }
    return c;
}

TEST(FrameBuilder, SphereInFrontCoversTheScreenCentreWithItsFrontHalf) {
    Engine e;
    MakeCamera(e, {0, 0, -5})->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    MeshPtr sphere = Sphere();
    Draw(e, sphere, {0, 0, 0}, {1, 0.5f, 0.25f, 1});
    DrawList list = BuildDrawList(e, 540, 960);
    EXPECT_EQ(list.width, 540);
    EXPECT_EQ(list.clearColor, Color(0.1f, 0.2f, 0.3f, 1));
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawTriangles& t = list.commands[0].triangles;
    EXPECT_FALSE(t.texture);
    size_t drawn = t.indices.size() / 3;
    // From distance 5 a unit sphere shows (1 - 1/5) / 2 = 40 % of its surface, hence bounds of 30
    // % and 60 % round it.
    EXPECT_GT(drawn, sphere->triangleCount() * 3 / 10);
    EXPECT_LT(drawn, sphere->triangleCount() * 6 / 10) << "back faces are culled";
    auto centre = ColourAt(t, {270, 480});
    ASSERT_TRUE(centre);
    EXPECT_GT(centre->r, 0.3f);
    // The ratio of two channels drops out the brightness they share, so the tint of 1 to 0.5 can
    // be checked without knowing how strong the light is.
    EXPECT_NEAR(centre->g / centre->r, 0.5f, 1e-3f) << "the tint multiplies the vertex colour";
    EXPECT_FALSE(ColourAt(t, {5, 5}));
    // The sphere's silhouette: radius 1 at distance 5 is about atan(1/sqrt(24)) of the half field.
    float radiusPx = 480 * std::tan(std::asin(0.2f)) / std::tan(30 * kDeg2Rad);
    // The ray that grazes the sphere leaves the axis at asin(1/5), which comes to about 170
    // pixels. The checks at 153 and 187 stay clear of the edge, which is made of flat facets.
    EXPECT_TRUE(ColourAt(t, {270 + radiusPx * 0.9f, 480}));
    EXPECT_FALSE(ColourAt(t, {270 + radiusPx * 1.1f, 480}));
}

// Static meshes behind everything that moves come first, as a still batch the back end may keep; a static
// mesh in front of a moving one stays in the painter's order with it. Joined, the batches are the one batch
// the same scene makes with nothing static.
TEST(FrameBuilder, StaticMeshesBehindAllThatMovesComeAsAStillBatch) {
    struct Case {
        const char* what;
        bool farStatic, middleStatic, nearStatic;
        size_t still;  // triangles in the still batch
    };
    // Each square is two triangles, with far at z 5, middle at 2 and near at 0. In the last case
    // the near one is static too, but the moving middle one lies behind it, so only the far
    // square's 2 triangles can be still.
    const Case cases[] = {
        {"nothing static", false, false, false, 0},
        {"the far one static", true, false, false, 2},
        {"the near one static", false, false, true, 0},
        {"far and middle static", true, true, false, 4},
        {"all static", true, true, true, 6},
        {"far and near static", true, false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto build = [&](bool marked) {
            Engine e;
            MakeCamera(e, {0, 0, -5});
            // Created in the order near, far, middle, so the expected order has to come from
            // sorting and not from creation. With `marked` false the same scene is built with no
            // static mesh, for comparison.
            Draw(e, Square(1, {1, 0, 0, 1}), {0, 0, 0}, Color::white(), false)->isStatic = marked && c.nearStatic;
            Draw(e, Square(3, {0, 0, 1, 1}), {0, 0, 5}, Color::white(), false)->isStatic = marked && c.farStatic;
            Draw(e, Square(2, {0, 1, 0, 1}), {0, 0, 2}, Color::white(), false)->isStatic = marked && c.middleStatic;
            return BuildDrawList(e, 540, 960);
        };
        const DrawList plain = build(false), marked = build(true);
        ASSERT_EQ(plain.commands.size(), 1u);
        const DrawTriangles& whole = plain.commands[0].triangles;
        std::vector<DrawVertex> joined;
        for (const DrawCommand& cmd : marked.commands) {
            const bool first = &cmd == &marked.commands.front();
            // A still batch may only stand first: it is painted before whatever moves, so it must
            // lie behind it.
            EXPECT_EQ(cmd.triangles.still, first && c.still > 0);
            joined.insert(joined.end(), cmd.triangles.vertices.begin(), cmd.triangles.vertices.end());
        }
        // Two batches arise only when the scene is split. With 0 or all 6 triangles still, one
        // batch holds everything.
        EXPECT_EQ(marked.commands.size(), c.still > 0 && c.still < 6 ? 2u : 1u);
        // Mesh triangles share no vertices in the list, so each brings three of its own.
        if (c.still > 0) EXPECT_EQ(marked.commands[0].triangles.vertices.size(), c.still * 3);
        ASSERT_EQ(joined.size(), whole.vertices.size());
        for (size_t i = 0; i < joined.size(); ++i) {
            // Exact equality is meant: marking a mesh static may change how the triangles are
            // batched but not where they land, not even by a rounding step.
            EXPECT_EQ(joined[i].position.x, whole.vertices[i].position.x) << i;
            EXPECT_EQ(joined[i].position.y, whole.vertices[i].position.y) << i;
            EXPECT_EQ(joined[i].color, whole.vertices[i].color) << i;
        }
    }
}

TEST(FrameBuilder, TrianglesAreSortedBackToFrontAcrossMeshes) {
    // Runs with the near square created first and then last, so creation order cannot give the
    // right result by luck in both.
    for (bool nearFirst : {true, false}) {
        Engine e;
        MakeCamera(e, {0, 0, -5});
        const Color nearColour{1, 0, 0, 1}, farColour{0, 0, 1, 1};
        if (nearFirst) Draw(e, Square(1, nearColour), {0, 0, 0}, Color::white(), false);
        Draw(e, Square(3, farColour), {0, 0, 5}, Color::white(), false);
        if (!nearFirst) Draw(e, Square(1, nearColour), {0, 0, 0}, Color::white(), false);
        DrawList list = BuildDrawList(e, 540, 960);
        ASSERT_EQ(list.commands.size(), 1u);
        const DrawTriangles& t = list.commands[0].triangles;
        // Two squares of two triangles, with three vertices for each triangle. The far square's
        // six come first, so the near one is painted over them.
        ASSERT_EQ(t.vertices.size(), 12u);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(t.vertices[i].color, farColour);
        for (int i = 6; i < 12; ++i) EXPECT_EQ(t.vertices[i].color, nearColour);
        EXPECT_EQ(*ColourAt(t, {270, 480}), nearColour);
    }
}

TEST(FrameBuilder, BackFacesAndWhatIsBehindTheCameraAreLeftOut) {
    Engine e;
    MakeCamera(e, {0, 0, -5});
    MeshRenderer* turned = Draw(e, Square(1, Color::white()), {0, 0, 0});
    turned->transform().setRotation(Quat::Euler(0, 180, 0));
    // Three units behind the camera at z = -5. Its front faces the same way as a visible square's,
    // so its position is what has to keep it out.
    Draw(e, Square(1, Color::white()), {0, 0, -8});
    // Not even an empty command may be left when nothing survives culling.
    EXPECT_TRUE(BuildDrawList(e, 540, 960).commands.empty());
    // A mirrored object keeps its front faces: the flip reverses the winding too.
    turned->transform().setLocalScale({-1, 1, 1});
    EXPECT_TRUE(BuildDrawList(e, 540, 960).commands.empty());
    // With the turn undone and only the mirroring left, the square shows its front again. Culling
    // by winding without regard to the negative scale would drop it here, and would have shown it
    // in the check above.
    turned->transform().setRotation(Quat::identity());
    DrawList list = BuildDrawList(e, 540, 960);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].triangles.indices.size(), 6u);
}

TEST(FrameBuilder, TrianglesThroughTheNearPlaneAreClipped) {
    Engine e;
    Camera* cam = MakeCamera(e, {0, 0, 0});
    auto floor = std::make_shared<Mesh>();
    floor->positions = {{-2, -1, -5}, {2, -1, -5}, {0, -1, 5}};  // a floor running from behind to ahead
    floor->colors.assign(3, Color::white());
    // This order gives edges (2, 0, 10) and (4, 0, 0), whose cross product is (0, 40, 0): the
    // floor's front faces up to the camera one unit above it. The order 0, 1, 2 would be culled.
    floor->indices = {0, 2, 1};
    Draw(e, floor, {}, Color::white(), false);
    DrawList list = BuildDrawList(e, 540, 960);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawTriangles& t = list.commands[0].triangles;
    EXPECT_GE(t.indices.size(), 3u);
    // A triangle cut by one plane leaves a triangle when one corner is ahead and a four-sided
    // piece, two triangles, when two are. Here one corner is ahead.
    EXPECT_LE(t.indices.size(), 6u);
    for (const DrawVertex& v : t.vertices) {
        // Dividing by a depth of zero gives infinite coordinates, and a negative depth would
        // mirror the point above the horizon. Clipping has to come before the projection to
        // prevent both.
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        EXPECT_GT(v.position.y, 480) << "below the horizon";
        // Nothing nearer than the near plane: at y = -1, that is at most 1/near of the half field down.
        EXPECT_LE(v.position.y, 480 + 480 / std::tan(30 * kDeg2Rad) / cam->nearClipPlane + 1);
    }
}

// A mesh covered below a height: its triangles wholly below are left out, the rest come first as a batch of
// their own, whole (their edges where they were), with the screen row below which none of what is above
// the height shows: every point above it lies on or above that row, and the row is no lower than it need be.
TEST(FrameBuilder, AMeshCoveredBelowAHeightSaysTheRowBelowWhichNoneOfItShows) {
    struct Pose {
        const char* what;
        Vec3 turn;  // the camera's Euler angles, degrees
    };
    for (const Pose& pose :
         {Pose{"looking ahead", {0, 0, 0}}, Pose{"looking up", {-10, 0, 0}}, Pose{"turned and rolled", {5, 25, 12}}}) {
        SCOPED_TRACE(pose.what);
        Engine e;
        // The expected rows come from WorldToScreenPoint and the list from BuildDrawList, so the
        // application's screen has to match the size passed to the latter.
        e.application().screenWidth = 540;
        e.application().screenHeight = 960;
        Camera* cam = MakeCamera(e, {0, 0, -5});
        cam->transform().setLocalRotation(Quat::Euler(pose.turn.x, pose.turn.y, pose.turn.z));
        // A wall of 8 x 8 squares from y = -4 to 4; the three rows below y = -1 are covered.
        auto wall = std::make_shared<Mesh>();
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col) {
                const float x0 = float(col) - 4, y0 = float(row) - 4;
                // Taken before the four corners are added, so it is the index of the first of
                // them.
                const uint32_t first = uint32_t(wall->positions.size());
                wall->positions.insert(wall->positions.end(),
                                       {{x0, y0, 0}, {x0, y0 + 1, 0}, {x0 + 1, y0 + 1, 0}, {x0 + 1, y0, 0}});
                wall->indices.insert(wall->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
        wall->colors.assign(wall->positions.size(), Color::white());
        MeshRenderer* r = Draw(e, wall, {0, 0, 10}, Color::white(), false);
        r->background = true;
        // The wall's object stands at y = 0 with no turn or scale, so -1 is the same height in the
        // mesh and in the world.
        r->coveredBelow = -1.0f;
        // Placed four units along the camera's own forward, so it is in view and in front of the
        // wall in each pose. It makes the second batch, which nothing covers.
        Draw(e, Square(0.5f, {1, 0, 0, 1}), Vec3{0, 0, -5} + cam->transform().forward() * 4, Color::white(), false);
        DrawList list = BuildDrawList(e, 540, 960);
        ASSERT_EQ(list.commands.size(), 2u);
        const DrawTriangles& kept = list.commands[0].triangles;
        EXPECT_TRUE(std::isinf(list.commands[1].triangles.coveredFromY));
        // The count is exact only in the straight view, where the whole wall fits: at distance 15
        // the screen reaches about 8.7 units up and down and 4.9 to each side, against the wall's
        // 4. That leaves 128 - 48 = 80 triangles.
        if (pose.turn == Vec3{}) {
            EXPECT_EQ(kept.indices.size() / 3, 80u) << "the 48 triangles below are left out";
        }
        float lowest = -INFINITY;
        // Samples the uncovered part of the wall, from the covered height to the top, and projects
        // each point on its own, independently of how the frame builder finds its row.
        for (float y = -1; y <= 4; y += 0.05f)
            for (float x = -4; x <= 4; x += 0.05f) {
                const Vec3 s = cam->WorldToScreenPoint({x, y, 10});
                // Points beyond the left or right edge are never seen, so they may lie below the
                // row without harm and must not count towards the lowest one.
                if (s.x < 0 || s.x > 540) continue;
                EXPECT_LE(s.y, kept.coveredFromY + 0.01f) << x << ", " << y;
                lowest = std::max(lowest, s.y);
            }
        // The other half of the bound: a row far too low would pass the check above. One sampling
        // step of 0.05 units is about 0.05 * 831 / 15 = 2.8 pixels, so 3 leaves roughly a step of
        // slack.
        EXPECT_GT(lowest, kept.coveredFromY - 3) << "the row is lower than the wall reaches";
    }
}

TEST(FrameBuilder, TheLightBrightensFacesTurnedTowardsIt) {
    Engine e;
    MakeCamera(e, {0, 0, -5});
    GameObject* sun = e.CreateObject("Sun");
    sun->transform().setRotation(Quat::LookRotation({1, 0, 0}));  // shines along +x
    Light* light = sun->AddComponent<Light>();
    // Ambient light is the floor for faces turned away from the sun, which gives the 0.2 expected
    // on the dark side of a white sphere.
    light->ambientColor = {0.2f, 0.2f, 0.2f, 1};
    Draw(e, Sphere(), {0, 0, 0});
    DrawList list = BuildDrawList(e, 540, 960);
    const DrawTriangles& t = list.commands[0].triangles;
    float r = 480 * 0.2f / std::tan(30 * kDeg2Rad);
    // The dereference needs a triangle at that pixel. The radius is about 166 pixels, and 0.8 of
    // it, 133, stays well inside the outline on both sides.
    Color lit = *ColourAt(t, {270 - r * 0.8f, 480});  // the left side faces the light
    Color dark = *ColourAt(t, {270 + r * 0.8f, 480});
    EXPECT_GT(lit.r, 0.7f);
    EXPECT_NEAR(dark.r, 0.2f, 0.02f);
}

TEST(FrameBuilder, WorldParticlesFollowTheMeshesAsSoftQuads) {
    Engine e;
    MakeCamera(e, {0, 0, -5});
    Draw(e, Sphere(), {0, 0, 0});
    GameObject* fx = e.CreateObject("Explosion");
    fx->transform().setPosition({0, 0, -2});
    auto* ps = fx->AddComponent<ParticleSystem>();
    // With no steady rate the burst of 12 at time 0 is the only source, so the counts below are
    // exact.
    ps->rateOverTime = 0;
    ps->bursts = {{0, 12}};
    ps->startSpeed = 0.1f;
    ps->startSize = 0.2f;
    ps->startColor = {1, 1, 0, 1};
    // The burst is emitted by the step; a list built before it would hold no particles.
    e.Step(1.0f / 60);
    DrawList list = BuildDrawList(e, 540, 960);
    ASSERT_EQ(list.commands.size(), 2u);
    const DrawTriangles& p = list.commands[1].triangles;
    EXPECT_EQ(p.texture, FrameBuilder::ParticleTexture());
    // A particle is a quad of four shared vertices and six indices, unlike mesh triangles, which
    // bring three vertices each.
    EXPECT_EQ(p.vertices.size(), 12u * 4);
    EXPECT_EQ(p.indices.size(), 12u * 6);
    EXPECT_EQ(p.vertices[0].color, Color(1, 1, 0, 1));
    // 0.2 units across at 3 units: 0.2 / 3 of the focal length in pixels.
    float sizePx = p.vertices[1].position.x - p.vertices[0].position.x;
    // 0.2 * 831 / 3 is about 55 pixels. The 3 pixels of tolerance allow for a particle that is not
    // at a depth of exactly 3.
    EXPECT_NEAR(sizePx, 0.2f * 480 / std::tan(30 * kDeg2Rad) / 3, 3);
}

TEST(FrameBuilder, UIIsDrawnByCanvasOrderThenHierarchy) {
    Engine e;
    GameObject* top = e.CreateObject("Top Canvas");
    // Created first but given the higher order, so creation order alone would put its badge under
    // the main canvas.
    top->AddComponent<Canvas>()->sortingOrder = 1;
    GameObject* main = e.CreateObject("Canvas");
    main->AddComponent<Canvas>();
    auto element = [&](GameObject* parent, const char* name, Vec2 at, Vec2 size) {
        GameObject* o = e.CreateObject(name, &parent->transform());
        // Anchors and pivot are all in the middle, so `at` is the offset of the element's centre
        // from the canvas's centre, in canvas units with y upwards.
        RectTransform::Ensure(*o).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        return o;
    };
    element(top, "Badge", {0, 0}, {100, 100})->AddComponent<Image>()->color = {0, 1, 0, 1};
    element(main, "Panel", {0, 0}, {400, 200})->AddComponent<Image>()->color = {1, 0, 0, 1};
    auto* bar = element(main, "Bar", {0, -400}, {400, 40})->AddComponent<Image>();
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.25f;
    element(main, "Round", {0, 400}, {200, 200})->AddComponent<Image>()->cornerRadius = 20;
    element(main, "Hidden", {0, 0}, {50, 50})->AddComponent<Image>()->gameObject().SetActive(false);
    auto* label = element(main, "Label", {0, 0}, {400, 100})->AddComponent<Text>();
    label->text = "<b>12</b>";
    label->fontSize = 40;
    label->alignment = TextAlign::MiddleCenter;

    DrawList list = BuildDrawList(e, 540, 960);
    // A label is a command of its own, so it splits the images drawn before it from those drawn
    // after.
    ASSERT_EQ(list.commands.size(), 3u);  // the main canvas's images, its label, the top canvas
    const DrawTriangles& images = list.commands[0].triangles;
    // Four vertices for the panel, four for the partly filled bar, and 1 + 4 * 7 for the rounded
    // image, 37 in all. The inactive image adds none.
    ASSERT_EQ(images.vertices.size(), 4u + 4 + 1 + 4 * 7);
    EXPECT_EQ(images.vertices[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(images.vertices[0].position, Vec2(170, 430));  // the panel: 200 x 100 pixels round the centre
    EXPECT_EQ(images.vertices[2].position, Vec2(370, 530));
    // The bar is 400 units, or 200 pixels, and a fill of 0.25 leaves 50 of them.
    EXPECT_NEAR(images.vertices[5].position.x - images.vertices[4].position.x, 50, 1e-3f);  // a quarter bar
    ASSERT_EQ(list.commands[1].kind, DrawCommand::Kind::Text);
    const DrawText& text = list.commands[1].text;
    EXPECT_EQ(text.text, "<b>12</b>");
    EXPECT_FLOAT_EQ(text.fontSize, 20);
    // 400 x 100 units become 200 x 50 pixels round {270, 480}, so the corner is at 270 - 100 and
    // 480 - 25. The font size is halved in the same way.
    EXPECT_EQ(text.rectMin, Vec2(170, 455));
    EXPECT_EQ(text.rectSize, Vec2(200, 50));
    EXPECT_EQ(text.align, TextAlign::MiddleCenter);
    EXPECT_EQ(list.commands[2].triangles.vertices[0].color, Color(0, 1, 0, 1));
}

TEST(FrameBuilder, WhatLiesWhollyOffTheScreenIsNeitherListedNorPainted) {
    Engine e;
    GameObject* main = e.CreateObject("Canvas");
    main->AddComponent<Canvas>();
    // The canvas is twice the screen: 1080 x 1920 units, so a y of -1000 puts a 200-unit panel below it.
    auto element = [&](const char* name, Vec2 at, Vec2 size) {
        GameObject* o = e.CreateObject(name, &main->transform());
        RectTransform::Ensure(*o).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        return o;
    };
    int painted = 0;
    // Each call makes a separate texture whose painter only counts, so the test can tell which
    // panel is listed and whether building the list painted anything.
    auto picture = [&] { return Texture::WhenDrawn("panel", 8, 8, [&](Texture&) { ++painted; }); };
    const TexturePtr parked = picture(), straddling = picture();
    // At half scale its centre is at row 480 + 600 = 1080 and it spans 1030 to 1130, wholly below
    // the 960 rows. The next panel spans 930 to 1030, so 30 of its rows show.
    element("Parked", {0, -1200}, {400, 200})->AddComponent<Image>()->sprite = parked;
    element("Straddling", {0, -1000}, {400, 200})->AddComponent<Image>()->sprite = straddling;
    auto label = [&](const char* name, Vec2 at) {
        auto* t = element(name, at, {400, 40})->AddComponent<Text>();
        t->text = name;
        t->fontSize = 60;  // taller than its rect: it may spill past the rect's edge
    };
    // Its rect spans rows 965 to 985, just off the screen, but 30-pixel letters in a 20-pixel rect
    // may reach back onto it, so it has to be kept. The other label's centre is at row 1280, too
    // far for that.
    label("JustBelow", {0, -990});
    label("FarBelow", {0, -1600});

    DrawList list = BuildDrawList(e, 540, 960);
    std::vector<std::string> texts;
    size_t quads = 0;
    for (const DrawCommand& c : list.commands) {
        if (c.kind == DrawCommand::Kind::Text) texts.push_back(c.text.text);
        if (c.kind == DrawCommand::Kind::Triangles) {
            quads += c.triangles.vertices.size() / 4;
            EXPECT_EQ(c.triangles.texture, straddling);
        }
    }
    EXPECT_EQ(quads, 1u);   // the straddling panel only
    EXPECT_EQ(painted, 0);  // the back end paints what the list names, when it uploads it
    EXPECT_EQ(texts, std::vector<std::string>{"JustBelow"});
}

TEST(FrameBuilder, RebuildingIntoTheSameListGivesTheSameFrame) {
    Engine e;
    MakeCamera(e, {0, 0, -5});
    Draw(e, Sphere(), {0, 0, 0});
    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* label = e.CreateObject("Label", &canvas->transform());
    label->AddComponent<Text>()->text = "hello";
    DrawList first = BuildDrawList(e, 540, 960), reused;
    // The list is passed back in with the last frame's contents. Anything not cleared would pile
    // up over three rounds and show in the counts below.
    for (int i = 0; i < 3; ++i) BuildDrawList(e, 540, 960, reused);
    ASSERT_EQ(reused.commands.size(), first.commands.size());
    EXPECT_EQ(reused.commands[0].triangles.vertices.size(), first.commands[0].triangles.vertices.size());
    EXPECT_EQ(reused.commands[0].triangles.indices, first.commands[0].triangles.indices);
    EXPECT_EQ(reused.commands[1].text.text, "hello");
}

TEST(FrameBuilder, WithoutACameraOnlyTheUIIsDrawn) {
    Engine e;
    Draw(e, Sphere(), {0, 0, 0});
    DrawList list = BuildDrawList(e, 540, 960);
    EXPECT_TRUE(list.commands.empty());
    // There is no camera to give a background colour, so the list keeps the one it was constructed
    // with. The scene has no canvas either, which is why it is empty.
    EXPECT_EQ(list.clearColor, DrawList{}.clearColor);
}

}  // namespace
