/*
 * Models the food, the candy cane and the diamond from code, each in its own local space. The food
 * is assembled from generated parts that overlap slightly, so no gaps show at the joins, and is
 * coloured by small functions of position and normal. The candy cane and the diamond lay down
 * their own vertices, because their stripes and facets need hard colour edges. The public makers
 * build a new mesh on each call and hand it over as a shared, read-only one, so callers that want
 * to reuse a model should keep the pointer.
 */
#include "scenes/art/PropMeshes.h"

#include <cmath>

#include "scenes/art/MeshBuilder.h"

namespace scenes::art {

namespace {

using engine::kPi;

Mesh MeatMesh() {
    Color roast = Rgb(0.78f, 0.4f, 0.17f), dark = Rgb(0.5f, 0.22f, 0.1f), bone = Rgb(0.98f, 0.95f, 0.86f);
    Mesh meat = Lathe({{0, -0.1f},
                       {0.045f, -0.095f},
                       {0.075f, -0.075f},
                       {0.092f, -0.04f},
                       {0.092f, 0.0f},
                       {0.078f, 0.04f},
                       {0.05f, 0.075f},
                       {0.028f, 0.095f},
                       {0, 0.1f}},
                      16, [&](const VertexInfo& v) {
                          // At a scale of 28 one noise cell is about 0.036 units wide, which gives
                          // a few patches across the meat.
                          float crust = 0.5f + 0.5f * Noise3(v.position * 28.0f);
                          // The blend stays between 0.35 and 1, and undersides come out darker:
                          // with crust 0.5, a normal straight up gives 0.675 and one straight down
                          // 0.415.
                          return Mix(dark, roast, 0.35f + 0.65f * crust * (0.6f + 0.4f * v.normal.y));
                      });
    // The bone starts at 0.06, inside the meat that ends at 0.1, so its lower cap is hidden. The
    // two knobs reach down to 0.18 and cover the upper one at 0.2.
    AppendMesh(meat, Tube(
                         {{0, 0.06f, 0}, {0, 0.2f, 0}}, [](float) { return 0.022f; }, 10, Solid(bone)));
    for (float side : {-1.0f, 1.0f})
        AppendAt(meat, Ellipsoid({0.032f, 0.032f, 0.032f}, 10, 6, Solid(bone)), {side * 0.024f, 0.212f, 0});
    // The finished drumstick goes into a second mesh because placement applies to a whole source
    // mesh; this way meat and bone tilt together.
    Mesh m;
    // Lying on a slant, the way a drumstick is drawn in every cartoon.
    AppendAt(m, meat, {0, -0.05f, 0}, Quat::AngleAxis(-50, Vec3::forward()));
    return m;
}

Mesh AppleMesh() {
    Color red = Rgb(0.86f, 0.1f, 0.12f), blush = Rgb(0.98f, 0.55f, 0.2f);
    // The profile starts and ends on the axis a little inside its neighbours, at -0.07 above
    // -0.085 and at 0.062 below 0.082, which forms the hollows at the bottom and the top.
    Mesh m = Lathe({{0, -0.07f},
                    {0.03f, -0.085f},
                    {0.065f, -0.072f},
                    {0.088f, -0.038f},
                    {0.095f, 0.0f},
                    {0.09f, 0.035f},
                    {0.072f, 0.066f},
                    {0.04f, 0.082f},
                    {0.014f, 0.072f},
                    {0, 0.062f}},
                   20, [&](const VertexInfo& v) {
                       // Blush gathers where the normal points to +x and +y. A normal of (0.6,
                       // 0.8, 0) with no noise gives 0.7, and the factor below turns that into a
                       // 0.49 blend, so red always shows through.
                       float warm =
                           engine::Clamp01(0.5f * (v.normal.x + v.normal.y) + 0.15f * Noise3(v.position * 30.0f));
                       return Mix(red, blush, warm * 0.7f);
                   });
    // The stem begins at 0.06, just under the floor of the hollow at 0.062, so its base is buried.
    auto stem = Bezier({0, 0.06f, 0}, {0, 0.09f, 0}, {0.012f, 0.115f, 0}, 5);
    AppendMesh(m, Tube(
                      stem, [](float t) { return 0.009f - 0.003f * t; }, 6, Solid(Rgb(0.42f, 0.25f, 0.12f))));
    Color leaf = Rgb(0.3f, 0.72f, 0.22f);
    // The gradient is applied in the leaf's own space before the tilt, so the underside stays at
    // the darker shade however the leaf is turned.
    AppendAt(m, Ellipsoid({0.04f, 0.006f, 0.018f}, 10, 5, VerticalGradient(Shade(leaf, 0.8f), leaf, 0.0f, 0.006f)),
             {0.04f, 0.1f, 0}, Quat::AngleAxis(25, Vec3::forward()));
    return m;
}

Mesh FishMesh() {
    Color back = Rgb(0.22f, 0.5f, 0.82f), belly = Rgb(0.88f, 0.92f, 0.96f), fin = Rgb(0.36f, 0.66f, 0.95f);
    Mesh m = Ellipsoid({0.13f, 0.065f, 0.035f}, 18, 10, [&](const VertexInfo& v) {
        // One stripe repeats every 2 * pi / 70, about 0.09 units, so roughly three fit along the
        // body's 0.26.
        float stripe = 0.5f + 0.5f * std::cos(v.position.x * 70.0f);
        // Height over half-height runs from -1 to 1. At -0.6 and below the colour is pure belly,
        // at 0 an even blend, and from 0.6 up pure back.
        return Mix(belly, Shade(back, 0.9f + 0.15f * stripe), (v.position.y / 0.065f + 0.6f) / 1.2f);
    });
    ColorFn finColor = [&](const VertexInfo& v) { return Mix(fin, Lighten(fin, 0.4f), v.v); };
    AppendMesh(m,
               Plate({{-0.11f, 0}, {-0.21f, 0.075f}, {-0.185f, 0}, {-0.21f, -0.075f}}, {-0.15f, 0}, 0.008f, finColor));
    // The base at y = 0.05 sits just inside the body, whose back is about 0.06 high there. The fan
    // centre lies on that base line, so the triangle along it has no area and is dropped.
    AppendMesh(m, Plate({{0.05f, 0.05f}, {-0.01f, 0.1f}, {-0.06f, 0.05f}}, {0, 0.05f}, 0.006f, finColor));
    for (float side : {-1.0f, 1.0f}) {
        Vec3 eye{0.085f, 0.015f, side * 0.024f};
        // Turns the flat side of the eye outwards and a little towards the head at +x. The pupil
        // below uses the same turn and sits 0.007 further out, so it stands clear of the white.
        Quat out = Quat::LookRotation({0.3f, 0, side});
        AppendAt(m, Ellipsoid({0.016f, 0.016f, 0.008f}, 8, 5, Solid(Color::white())), eye, out);
        AppendAt(m, Ellipsoid({0.009f, 0.009f, 0.005f}, 6, 4, Solid(Rgb(0.08f, 0.08f, 0.1f))),
                 eye + Vec3{0.002f, 0, side * 0.007f}, out);
    }
    return m;
}

Mesh SweetMesh() {
    Color pink = Rgb(1.0f, 0.38f, 0.62f), cream = Rgb(1.0f, 0.93f, 0.96f), wrap = Rgb(1.0f, 0.7f, 0.82f);
    Mesh m = Ellipsoid({0.055f, 0.055f, 0.075f}, 16, 10, [&](const VertexInfo& v) {
        // Adding z to the angle makes the stripes wind along the sweet. atan2 jumps by a full turn
        // at its seam, which the whole factor 3 turns into three full periods, so no break shows.
        float a = std::atan2(v.position.y, v.position.x) + v.position.z * 40.0f;
        // The gain of 2 and the clamp leave a narrow blend: a sine above 0.25 is already pure
        // cream, one below -0.25 pure pink.
        return Mix(pink, cream, engine::Clamp01(std::sin(a * 3.0f) * 2.0f + 0.5f));
    });
    // Twisted wrapper ends, flaring out like a bow on both sides.
    Mesh end = Lathe({{0.012f, 0.0f},
                      {0.022f, 0.03f},
                      {0.04f, 0.055f},
                      {0.05f, 0.07f},
                      {0.044f, 0.079f},
                      {0.022f, 0.083f},
                      {0, 0.083f}},
                     12, [&](const VertexInfo& v) { return Mix(Shade(wrap, 0.85f), wrap, v.v); });
    // The scale acts before the rotation, on the end's local z, which the quarter turn makes
    // vertical, so the bow is flattened in height. Starting at 0.07, it overlaps the body, which
    // reaches 0.075.
    AppendAt(m, end, {0, 0, 0.07f}, Quat::AngleAxis(90, Vec3::right()), {1, 1, 0.45f});
    AppendAt(m, end, {0, 0, -0.07f}, Quat::AngleAxis(-90, Vec3::right()), {1, 1, 0.45f});
    Mesh placed;
    AppendAt(placed, m, {}, Quat::AngleAxis(90, Vec3::up()), Vec3::one() * 1.3f);  // long side across the view
    return placed;
}

// A tube of alternating colour strips that wind round it, each strip with its own vertices so the stripes
// keep sharp edges however few vertices there are.
Mesh StripedTube(const std::vector<Vec3>& path, float radius, int strips, float turnsPerUnit, Color a, Color b) {
    // The path must not be empty, since its first and last points are read for the end balls.
    auto frames = PathFrames(path);
    std::vector<float> s(path.size(), 0);
    for (size_t i = 1; i < path.size(); ++i) s[i] = s[i - 1] + Distance(path[i], path[i - 1]);
    const int sub = 2;
    Mesh m;
    for (int k = 0; k < strips; ++k) {
        uint32_t first = uint32_t(m.positions.size());
        for (size_t i = 0; i < path.size(); ++i)
            for (int j = 0; j <= sub; ++j) {
                // The angle is counted in turns: the twist gained along the path plus the strip's
                // share of the circle. With 8 strips, k = 1 and j = 1 start at 1.5 / 8 = 0.1875
                // turns, and 0.1 units further on, 3 turns per unit add 0.3.
                float angle = 2 * kPi * (s[i] * turnsPerUnit + (k + float(j) / sub) / strips);
                Vec3 radial = frames[i].normal * std::cos(angle) + frames[i].binormal * std::sin(angle);
                m.positions.push_back(path[i] + radial * radius);
                m.normals.push_back(radial);
                // An even number of strips is needed for the colours to alternate all the way
                // round.
                m.colors.push_back(k % 2 ? b : a);
            }
        for (uint32_t i = 0; i + 1 < path.size(); ++i)
            for (uint32_t j = 0; j < uint32_t(sub); ++j) {
                uint32_t p = first + i * (sub + 1) + j, q = p + 1, r = p + sub + 1, t = r + 1;
                m.indices.insert(m.indices.end(), {p, q, r, q, t, r});
            }
    }
    // Balls of the tube's own radius round off both open ends.
    for (Vec3 end : {path.front(), path.back()}) AppendAt(m, Ellipsoid({radius, radius, radius}, 10, 6, Solid(a)), end);
    return m;
}

// Needs a flat-shaded mesh: with corners shared between facets, a later facet would repaint an
// earlier one.
void FacetColors(Mesh& gem) {
    Color deep = Rgb(0.16f, 0.42f, 0.92f), ice = Rgb(0.72f, 0.95f, 1.0f);
    for (size_t f = 0; f * 3 < gem.indices.size(); ++f) {
        Vec3 n = gem.normals[gem.indices[f * 3]];
        // Facets facing up are icy and those facing down deep blue, with up to 0.15 of variation
        // either way: a sideways facet lands between 0.4 and 0.7. Hashing the facet number keeps
        // the pattern the same on each build.
        float t = engine::Clamp01(0.55f + 0.45f * n.y + 0.3f * (Hash01(int(f), 11) - 0.5f));
        for (int k = 0; k < 3; ++k) gem.colors[gem.indices[f * 3 + k]] = Mix(deep, ice, t);
    }
}

}  // namespace

const char* FoodName(FoodKind kind) {
    switch (kind) {
        case FoodKind::Meat:
            return "meat";
        case FoodKind::Apple:
            return "apple";
        case FoodKind::Fish:
            return "fish";
        case FoodKind::Sweet:
            return "sweet";
    }
    // Reached only by a value without a case above; MakeFoodMesh answers the same value with an
    // empty mesh.
    return "food";
}

engine::MeshPtr MakeFoodMesh(FoodKind kind) {
    switch (kind) {
        case FoodKind::Meat:
            return Share(MeatMesh());
        case FoodKind::Apple:
            return Share(AppleMesh());
        case FoodKind::Fish:
            return Share(FishMesh());
        case FoodKind::Sweet:
            return Share(SweetMesh());
    }
    return Share(Mesh{});
}

engine::MeshPtr MakeCandyCaneMesh() {
    const float r = 0.03f, hook = 0.075f;
    std::vector<Vec3> path;
    for (int i = 0; i <= 8; ++i) path.push_back({0, -0.25f + 0.33f * i / 8, 0});
    // Starts at 1 because angle pi would repeat the shaft's last point, (0, 0.08). The last step
    // reaches -0.15 * pi, which puts the tip at about (0.142, 0.046).
    for (int i = 1; i <= 16; ++i) {
        float a = kPi * (1.0f - 1.15f * i / 16);  // over the top and a little way down
        path.push_back({hook + hook * std::cos(a), 0.08f + hook * std::sin(a), 0});
    }
    Mesh m = StripedTube(path, r, 8, 3.0f, Rgb(0.9f, 0.08f, 0.12f), Rgb(1, 0.98f, 0.96f));
    return Share(std::move(m));
}

engine::MeshPtr MakeDiamondMesh() {
    // A brilliant cut: an octagonal table, a crown of triangles down to a sixteen-sided girdle, and a
    // pavilion that meets in a point.
    const float table = 0.055f, girdle = 0.1f, yTable = 0.06f, yGirdle = 0.02f, yBelt = 0.005f, yCulet = -0.12f;
    Mesh gem;
    // Returns the index of the ring's first vertex; turn shifts the ring by a fraction of one
    // step.
    auto ring = [&](int n, float radius, float y, float turn) {
        uint32_t first = uint32_t(gem.positions.size());
        for (int i = 0; i < n; ++i) {
            float a = 2 * kPi * (i + turn) / n;
            gem.positions.push_back({radius * std::cos(a), y, radius * std::sin(a)});
        }
        return first;
    };
    // The half step back places table corner i midway between girdle points 2i and 2i + 1: corner
    // 0 at 0 degrees lies between -11.25 and 11.25. The crown triangles below depend on this.
    uint32_t top = ring(8, table, yTable, 0), upper = ring(16, girdle, yGirdle, -0.5f);
    uint32_t lower = ring(16, girdle, yBelt, -0.5f);
    uint32_t centre = uint32_t(gem.positions.size());
    gem.positions.push_back({0, yTable, 0});
    uint32_t culet = centre + 1;
    gem.positions.push_back({0, yCulet, 0});
    auto tri = [&](uint32_t a, uint32_t b, uint32_t c) { gem.indices.insert(gem.indices.end(), {a, b, c}); };
    for (uint32_t i = 0; i < 8; ++i) {
        uint32_t t0 = top + i, t1 = top + (i + 1) % 8;
        // Only g2 can pass the end of the ring: for i = 7 it is 16 and wraps to 0.
        uint32_t g0 = upper + 2 * i, g1 = upper + 2 * i + 1, g2 = upper + (2 * i + 2) % 16;
        tri(centre, t1, t0);
        tri(t0, g1, g0);
        tri(t0, t1, g1);
        tri(t1, g2, g1);
    }
    for (uint32_t i = 0; i < 16; ++i) {
        uint32_t u0 = upper + i, u1 = upper + (i + 1) % 16, l0 = lower + i, l1 = lower + (i + 1) % 16;
        tri(u0, u1, l0);
        tri(u1, l1, l0);
        tri(l0, l1, culet);
    }
    gem.normals.assign(gem.positions.size(), Vec3::up());
    gem.colors.assign(gem.positions.size(), Color::white());
    // FlatShade has to come first: it gives each facet its own corners and the normal that
    // FacetColors reads.
    FlatShade(gem);
    FacetColors(gem);
    return Share(std::move(gem));
}

}  // namespace scenes::art
