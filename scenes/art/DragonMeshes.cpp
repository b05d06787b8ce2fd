/*
 * Models the baby dragon as separate meshes, put together from ellipsoids, tubes, lathed shapes
 * and flat plates and coloured from an EggLook. The look is first widened into a Palette, then one
 * builder per part makes its mesh around that part's joint, using the surface helpers to seat
 * small details on the curved ellipsoids. The parts are assembled at a size of one unit with the
 * body as their root, lowered or raised until the feet touch y = -0.5, and only then scaled to the
 * look's dragonSize. That order matters, because the ground height is written for the one-unit
 * dragon.
 */
#include "scenes/art/DragonMeshes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "scenes/art/MeshBuilder.h"

namespace scenes::art {

namespace {

using engine::kPi;
using engine::Mat4;

// Proportions of a one-unit baby dragon: a big head on a round body, as young animals have. Joints are given
// in their parent's space (the body's space has its origin at the middle of the body).
constexpr Vec3 kBodyRadii{0.25f, 0.26f, 0.22f};
// The belly's front reaches z = 0.125 + 0.125 = 0.25 while the body's ends at 0.22, so the belly
// bulges 0.03 out of it. Its lowest point, -0.22, stays above the body's -0.26.
constexpr Vec3 kBellyJoint{0, -0.02f, 0.125f};
constexpr Vec3 kBellyRadii{0.17f, 0.2f, 0.125f};
// The head's underside lies at 0.13 - 0.215 = -0.085 in head space, which is 0.115 in the body's,
// well below the body's top at 0.26. The overlap leaves no gap when the head turns a little.
constexpr Vec3 kNeck{0, 0.2f, 0.02f};
constexpr Vec3 kHeadCentre{0, 0.13f, 0.02f};  // head space
constexpr Vec3 kHeadRadii{0.25f, 0.215f, 0.215f};
constexpr Vec3 kMuzzle{0, 0.05f, 0.17f};   // head space
constexpr Vec3 kSnoutCentre{0, 0, 0.02f};  // snout space
constexpr Vec3 kSnoutRadii{0.14f, 0.095f, 0.11f};
constexpr Vec3 kEyeLine{0, 0.165f, 0.19f};  // head space
constexpr Vec3 kHornBase{0, 0.3f, 0};       // head space
// This root and the tail's lie just inside the body's ellipsoid: the squares of their coordinates
// over the radii add up to about 0.87 and 0.93, below 1. The joints therefore stay hidden under
// the skin.
constexpr Vec3 kWingRoot{0.14f, 0.1f, -0.14f};
constexpr Vec3 kTailRoot{0, -0.15f, -0.17f};

// PaletteFor fills this by position, so a colour added or moved here must be added or moved there
// too.
struct Palette {
    Color body, bodyDark, belly, bellyLine, muzzle, wing, horn, eye, blush, ink;
};

// Only the body, belly, wing, horn and eye colours come from the look; the shades are derived from
// them, so that they follow any recolouring. The muzzle, for example, lies 45% of the way from
// body to belly. The ink is the same for each dragon.
Palette PaletteFor(const EggLook& look) {
    Color body = look.dragonBody;
    return {body,
            Shade(body, 0.76f),
            look.dragonBelly,
            Shade(look.dragonBelly, 0.8f),
            Mix(body, look.dragonBelly, 0.45f),
            look.dragonWing,
            look.dragonHorn,
            look.dragonEye,
            Mix(body, Rgb(1.0f, 0.45f, 0.55f), 0.6f),
            Rgb(0.13f, 0.08f, 0.1f)};
}

struct SurfacePoint {
    Vec3 position, normal;
};

// The direction is taken on the unit sphere and then stretched by the radii, so on a flattened
// ellipsoid the point is not exactly where a ray in that direction would leave it. The normal
// divides by the radii instead of multiplying, as the slope of an ellipsoid requires.
SurfacePoint OnEllipsoid(Vec3 centre, Vec3 radii, Vec3 direction) {
    Vec3 d = Normalize(direction);
    return {centre + Scale(d, radii), Normalize(Vec3{d.x / radii.x, d.y / radii.y, d.z / radii.z})};
}

// The point of an ellipsoid's front (+z) half that lies over (x, y).
SurfacePoint OnFront(Vec3 centre, Vec3 radii, float x, float y) {
    // u and v are the offsets as shares of the radii. If (x, y) falls outside the outline, the
    // square root is held at 0 and OnEllipsoid's normalising brings the point back to the rim
    // instead of giving NaN.
    float u = (x - centre.x) / radii.x, v = (y - centre.y) / radii.y;
    return OnEllipsoid(centre, radii, {u, v, std::sqrt(std::max(0.0f, 1 - u * u - v * v))});
}

// Turns +z onto the normal. Cones grow along +z and the small discs for cheeks and nostrils are
// thinnest along it, so both sit properly on the surface.
Quat Facing(Vec3 normal) { return Quat::LookRotation(normal, Vec3::up()); }

// A cone along +z that curls up at the tip by `curl`; it is the horns, ears and spikes.
Mesh Cone(float length, float radius, float curl, Color base, Color tip) {
    auto path = Bezier({0, 0, 0}, {0, 0, length * 0.55f}, {0, curl, length}, 7);
    return Tube(
        path, [=](float t) { return radius * std::pow(1 - t, 0.8f); }, 8,
        [=](const VertexInfo& v) { return Mix(base, tip, v.v); });
}

// A thin line laid on an ellipsoid's front, from x0 to x1 at heights y(x); for plates and the smile.
Mesh SurfaceLine(Vec3 centre, Vec3 radii, float x0, float x1, const std::function<float(float)>& y, float width,
                 Color color) {
    std::vector<Vec3> path;
    for (int i = 0; i <= 10; ++i) {
        float x = x0 + (x1 - x0) * i / 10;
        SurfacePoint s = OnFront(centre, radii, x, y(x));
        // Raised by less than the tube's thickness, so the line stays partly sunk in the surface
        // and shows no gap beneath it.
        path.push_back(s.position + s.normal * (width * 0.4f));
    }
    return Tube(
        path, [=](float) { return width; }, 5, Solid(color));
}

Mesh BodyMesh(const Palette& p) {
    Mesh m = Ellipsoid(kBodyRadii, 22, 14, VerticalGradient(p.bodyDark, p.body, -0.26f, 0.18f));
    // Three spikes down the middle of the back, from high to low, each 0.012 shorter than the one
    // above (0.085, 0.073, 0.061). They lean upwards from the surface normal, start 0.01 under the
    // skin to hide their open ends, and are narrowed sideways to 0.45.
    for (int i = 0; i < 3; ++i) {
        SurfacePoint s = OnEllipsoid({}, kBodyRadii, {0, 0.75f - 0.5f * i, -1});
        Vec3 out = Normalize(s.normal + Vec3::up() * 0.5f);
        AppendAt(m, Cone(0.085f - 0.012f * i, 0.045f, 0.02f, p.wing, Lighten(p.wing, 0.3f)),
                 s.position - s.normal * 0.01f, Facing(out), {0.45f, 1, 1});
    }
    return m;
}

Mesh BellyMesh(const Palette& p) {
    Mesh m =
        Ellipsoid(kBellyRadii, 18, 12, VerticalGradient(Shade(p.belly, 0.92f), Lighten(p.belly, 0.1f), -0.2f, 0.2f));
    for (float y : {-0.09f, 0.0f, 0.09f}) {
        // The belly's half width at height y, cut to 78% so that the line ends before the
        // silhouette: about 0.133 at y = 0 and 0.118 at y = 0.09. A height beyond the belly's
        // radius of 0.2 would put a negative number under the root.
        float w = 0.78f * kBellyRadii.x * std::sqrt(1 - (y / kBellyRadii.y) * (y / kBellyRadii.y));
        AppendMesh(m, SurfaceLine(
                          {}, kBellyRadii, -w, w, [=](float) { return y; }, 0.006f, p.bellyLine));
    }
    return m;
}

Mesh HeadMesh(const Palette& p) {
    Mesh m =
        Ellipsoid(kHeadRadii, 24, 18,
                  VerticalGradient(p.bodyDark, Lighten(p.body, 0.08f), kHeadCentre.y - 0.2f, kHeadCentre.y + 0.2f));
    // The ellipsoid is made around the origin, so it is moved up here to leave the neck joint at
    // the origin of head space, about which the part turns.
    for (Vec3& v : m.positions) v += kHeadCentre;
    for (float side : {-1.0f, 1.0f}) {
        SurfacePoint cheek = OnFront(kHeadCentre, kHeadRadii, side * 0.155f, 0.075f);
        AppendAt(m, Ellipsoid({0.05f, 0.032f, 0.012f}, 10, 5, Solid(p.blush)), cheek.position, Facing(cheek.normal));
        // The ears reuse the cone, flattened to 0.4 in its own y and sunk 0.015 into the head so
        // that the base does not show.
        SurfacePoint ear = OnEllipsoid(kHeadCentre, kHeadRadii, {side * 0.85f, 0.45f, -0.15f});
        Vec3 out = Normalize(ear.normal + Vec3::up() * 0.6f);
        AppendAt(m, Cone(0.11f, 0.05f, 0.025f, p.wing, Lighten(p.wing, 0.25f)), ear.position - ear.normal * 0.015f,
                 Facing(out), {1, 0.4f, 1});
    }
    return m;
}

Mesh SnoutMesh(const Palette& p, bool hungry) {
    Mesh m =
        Ellipsoid(kSnoutRadii, 16, 9, VerticalGradient(Shade(p.muzzle, 0.9f), Lighten(p.muzzle, 0.1f), -0.09f, 0.09f));
    for (Vec3& v : m.positions) v += kSnoutCentre;
    for (float side : {-1.0f, 1.0f}) {
        SurfacePoint n = OnFront(kSnoutCentre, kSnoutRadii, side * 0.045f, 0.035f);
        AppendAt(m, Ellipsoid({0.017f, 0.011f, 0.008f}, 8, 4, Solid(p.ink)), n.position, Facing(n.normal));
    }
    // The curves differ in which way the middle goes: the frown's middle is at -0.028 above
    // corners at -0.044, the smile's at -0.040 below corners at -0.018. The cosine reaches 0 at
    // the corners only while its divisor equals the line's half length.
    if (hungry) {
        // Narrower, its corners turned down.
        auto frown = [](float x) { return -0.044f + 0.016f * std::cos(x / 0.048f * kPi * 0.5f); };
        AppendMesh(m, SurfaceLine(kSnoutCentre, kSnoutRadii, -0.048f, 0.048f, frown, 0.0055f, p.ink));
    } else {
        auto smile = [](float x) { return -0.018f - 0.022f * std::cos(x / 0.065f * kPi * 0.5f); };
        AppendMesh(m, SurfaceLine(kSnoutCentre, kSnoutRadii, -0.065f, 0.065f, smile, 0.0055f, p.ink));
    }
    return m;
}

// The layers are stacked along +z and each must reach further forward than the one it covers: the
// white to 0.045, the iris to 0.052, the pupil to 0.057 and the large highlight to 0.062. Changing
// one depth can make a layer vanish inside another.
Mesh OneEye(const Palette& p, float side) {
    Mesh m = Ellipsoid({0.062f, 0.072f, 0.045f}, 14, 9, Solid(Rgb(0.98f, 0.98f, 1.0f)));
    Color irisTop = Shade(p.eye, 0.55f), irisBottom = Lighten(p.eye, 0.35f);
    AppendAt(m, Ellipsoid({0.046f, 0.054f, 0.02f}, 12, 6, VerticalGradient(irisBottom, irisTop, -0.05f, 0.05f)),
             {0, -0.004f, 0.032f});
    AppendAt(m, Ellipsoid({0.028f, 0.036f, 0.012f}, 10, 5, Solid(p.ink)), {0, -0.006f, 0.045f});
    Color shine = Rgb(1, 1, 1);
    AppendAt(m, Ellipsoid({0.016f, 0.016f, 0.008f}, 6, 4, Solid(shine)), {side * 0.016f, 0.022f, 0.054f});
    AppendAt(m, Ellipsoid({0.008f, 0.008f, 0.005f}, 5, 3, Solid(shine)), {-side * 0.014f, -0.022f, 0.052f});
    return m;
}

Mesh EyesMesh(const Palette& p) {
    Mesh m;
    // Each eye is turned 14 degrees outwards, to follow the curve of the head.
    for (float side : {-1.0f, 1.0f})
        AppendAt(m, OneEye(p, side), {side * 0.097f, 0, 0}, Quat::AngleAxis(side * 14.0f, Vec3::up()));
    return m;
}

Mesh HornsMesh(const Palette& p) {
    Mesh m;
    for (float side : {-1.0f, 1.0f}) {
        // Starts at head height 0.3, about 0.026 under the head's surface there, so the horn's
        // base is buried. Only x changes sign between the sides.
        auto path = Bezier({side * 0.1f, 0, 0}, {side * 0.13f, 0.08f, -0.02f}, {side * 0.14f, 0.14f, -0.09f}, 10);
        AppendMesh(m, Tube(
                          path, [](float t) { return 0.038f * std::pow(1 - t, 0.85f); }, 10,
                          [&](const VertexInfo& v) { return Mix(Shade(p.horn, 0.8f), Lighten(p.horn, 0.2f), v.v); }));
    }
    return m;
}

// Outline of the right wing's membrane in its own plane (x outwards, y up), counter-clockwise from the bottom
// of the root: scalloped edges out to the three finger tips, then straight along the leading finger and the
// arm back to the top of the root.
std::vector<Vec2> WingOutline(Vec2 root, Vec2 wrist, const std::vector<Vec2>& tips) {
    // The tips arrive from the leading finger downwards and are reversed here to run
    // counter-clockwise from the root's bottom. The closing edge, from the root's top back to its
    // bottom, is not listed.
    std::vector<Vec2> corners{{0.0f, -0.04f}};
    corners.insert(corners.end(), tips.rbegin(), tips.rend());
    corners.push_back(wrist);
    corners.push_back({0.0f, 0.05f});
    std::vector<Vec2> outline;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        // With three tips this holds for edges 0 to 2, so the edge from the root to the lowest tip
        // is scalloped as well.
        bool scallop = i < tips.size();  // the edges between finger tips
        for (int k = 0; k < 4; ++k) {
            float t = k / 4.0f;
            Vec2 p = corners[i] + (corners[i + 1] - corners[i]) * t;
            // The sine is 0 at the corner and largest halfway, where the edge is drawn 28% of the
            // way to the root. Between (0.27, -0.08) and (0.4, 0.02) the middle (0.335, -0.03)
            // moves to about (0.25, -0.022).
            if (scallop) p = p + (root - p) * (0.28f * std::sin(kPi * t));
            outline.push_back(p);
        }
    }
    // The loop adds only the start of each edge, so the last corner is still due.
    outline.push_back(corners.back());
    return outline;
}

Mesh WingMesh(const Palette& p) {
    const Vec2 wrist{0.2f, 0.24f};
    const std::vector<Vec2> tips{{0.42f, 0.18f}, {0.4f, 0.02f}, {0.27f, -0.08f}};
    const Vec2 root{0.03f, 0.0f};
    Mesh m = Plate(WingOutline(root, wrist, tips), root, 0.008f,
                   [&](const VertexInfo& v) { return Mix(Shade(p.wing, 0.8f), Lighten(p.wing, 0.22f), v.v); });
    auto bone = [&](Vec2 a, Vec2 b, float r0, float r1) {
        AppendMesh(m,
                   Tube(
                       {{a.x, a.y, 0}, {b.x, b.y, 0}}, [=](float t) { return r0 + (r1 - r0) * t; }, 8, Solid(p.body)));
    };
    bone({0.0f, 0.03f}, wrist, 0.018f, 0.013f);
    for (Vec2 tip : tips) bone(wrist, tip, 0.011f, 0.004f);
    AppendAt(m, Cone(0.045f, 0.014f, 0.01f, p.horn, Lighten(p.horn, 0.3f)), {wrist.x, wrist.y, 0},
             Facing({0.3f, 1, 0}));
    return m;
}

Mesh TailMesh(const Palette& p) {
    auto path = Bezier({0, 0, 0}, {0, -0.06f, -0.16f}, {0.2f, -0.08f, -0.26f}, {0.3f, 0.03f, -0.17f}, 18);
    Mesh m = Tube(
        path, [](float t) { return 0.08f * (1 - t) + 0.018f * t; }, 12,
        [&](const VertexInfo& v) { return Mix(p.body, p.bodyDark, v.v * 0.6f); });
    // The tail's final direction, taken from the last two points of its path, aims the spade.
    Vec3 end = path.back(), tangent = Normalize(path.back() - path[path.size() - 2]);
    Mesh spade = Lathe({{0, -0.03f}, {0.055f, 0.0f}, {0.04f, 0.035f}, {0, 0.08f}}, 12,
                       [&](const VertexInfo& v) { return Mix(Shade(p.wing, 0.85f), Lighten(p.wing, 0.2f), v.v); });
    // Read from right to left: the spade is flattened along its z, its axis is turned from +y to
    // +z, and then it is aimed along the tail and moved to its end. Its base begins 0.03 behind
    // that end, overlapping the tube.
    Mat4 place = Mat4::TRS(end, Facing(tangent), Vec3::one()) *
                 Mat4::TRS({}, Quat::AngleAxis(90, Vec3::right()), {1.0f, 1.0f, 0.35f});
    AppendMesh(m, spade, place);
    return m;
}

// One side's thigh, foot and three claws, then its arm, hand and two claws, all in the body's
// space. The feet reach lowest, to about -0.31, and so decide the height StandOnGround gives the
// dragon.
void AddLegPair(Mesh& m, const Palette& p, float side) {
    Color top = p.body, low = p.bodyDark;
    AppendAt(m, Ellipsoid({0.1f, 0.085f, 0.11f}, 12, 7, VerticalGradient(low, top, -0.08f, 0.08f)),
             {side * 0.14f, -0.2f, 0.05f});
    AppendAt(m, Ellipsoid({0.075f, 0.04f, 0.1f}, 12, 6, Solid(Shade(p.body, 0.9f))), {side * 0.15f, -0.27f, 0.11f});
    for (float dx : {-0.035f, 0.0f, 0.035f})
        AppendAt(m, Ellipsoid({0.02f, 0.017f, 0.02f}, 6, 4, Solid(p.horn)), {side * 0.15f + dx, -0.282f, 0.2f});
    auto arm = Bezier({side * 0.18f, 0.0f, 0.1f}, {side * 0.21f, -0.07f, 0.17f}, {side * 0.13f, -0.09f, 0.21f}, 7);
    AppendMesh(m, Tube(
                      arm, [](float t) { return 0.042f - 0.008f * t; }, 8, VerticalGradient(low, top, -0.1f, 0.0f)));
    AppendAt(m, Ellipsoid({0.04f, 0.036f, 0.04f}, 8, 5, Solid(top)), arm.back());
    for (float dx : {-0.02f, 0.02f})
        AppendAt(m, Ellipsoid({0.012f, 0.012f, 0.014f}, 5, 3, Solid(p.horn)), arm.back() + Vec3{dx, -0.01f, 0.035f});
}

Mesh LegsMesh(const Palette& p) {
    Mesh m;
    AddLegPair(m, p, -1);
    AddLegPair(m, p, 1);
    return m;
}

// Root-space placement of every part, parents before children.
std::map<std::string, Mat4> WorldOf(const std::vector<DragonPart>& parts) {
    std::map<std::string, Mat4> world;
    for (const DragonPart& part : parts) {
        Mat4 local = Mat4::TRS(part.localPosition, part.localRotation, Vec3::one());
        // Relies on the parent being listed first: for a name not yet in the map, operator[] would
        // quietly supply a default matrix.
        world[part.name] = part.parent.empty() ? local : world[part.parent] * local;
    }
    return world;
}

// Moves the body so that the lowest point of the dragon stands on y = -0.5, where the egg's bottom was.
void StandOnGround(std::vector<DragonPart>& parts) {
    auto world = WorldOf(parts);
    float lowest = 1e9f;
    for (const DragonPart& part : parts)
        for (Vec3 v : part.mesh->positions) lowest = std::min(lowest, world[part.name].MultiplyPoint3x4(v).y);
    // Moving the first part moves the whole dragon, since the others hang from it directly or
    // through the head. With the soles at about -0.31 the body ends up near y = -0.19.
    parts.front().localPosition.y += -0.5f - lowest;
}

void ScaleParts(std::vector<DragonPart>& parts, float size) {
    for (DragonPart& part : parts) {
        // Works on a copy and gives the part a new mesh. Vertices and joints grow by the same
        // factor, so the parts keep fitting together, and neither rotations nor normals need a
        // change.
        Mesh scaled = *part.mesh;
        for (Vec3& v : scaled.positions) v *= size;
        part.mesh = Share(std::move(scaled));
        part.localPosition *= size;
    }
}

}  // namespace

std::vector<DragonPart> MakeDragonMeshes(const EggLook& look) {
    Palette p = PaletteFor(look);
    Mesh wing = WingMesh(p), mirrored;
    // The left wing is the right one mirrored in x, and has to be made before the right one is
    // moved into its part below.
    AppendAt(mirrored, wing, Vec3::zero(), Quat::identity(), {-1, 1, 1});
    // Wings rest swept back and a little raised; the tail hangs from the lower back.
    Quat rightRest = Quat::AngleAxis(26, Vec3::up()) * Quat::AngleAxis(16, Vec3::forward());
    // Mirroring in x reverses turns about y and z, hence both angles change sign.
    Quat leftRest = Quat::AngleAxis(-26, Vec3::up()) * Quat::AngleAxis(-16, Vec3::forward());
    Vec3 leftRoot{-kWingRoot.x, kWingRoot.y, kWingRoot.z};
    std::vector<DragonPart> parts = {
        {"body", "", Share(BodyMesh(p)), {0, 0, 0}, {}},
        {"belly", "body", Share(BellyMesh(p)), kBellyJoint, {}},
        {"head", "body", Share(HeadMesh(p)), kNeck, {}},
        {"snout", "head", Share(SnoutMesh(p, false)), kMuzzle, {}},
        {"eyes", "head", Share(EyesMesh(p)), kEyeLine, {}},
        {"horns", "head", Share(HornsMesh(p)), kHornBase, {}},
        {"leftWing", "body", Share(std::move(mirrored)), leftRoot, leftRest},
        {"rightWing", "body", Share(std::move(wing)), kWingRoot, rightRest},
        {"tail", "body", Share(TailMesh(p)), kTailRoot, {}},
        {"legs", "body", Share(LegsMesh(p)), {0, 0, 0}, {}},
    };
    // After scaling, the feet stand at -0.5 times dragonSize, for example at -0.7 for a size of
    // 1.4.
    StandOnGround(parts);
    ScaleParts(parts, look.dragonSize);
    return parts;
}

// Built around the same joint and at the same scale as the snout part, so this mesh can take its
// place without moving the part.
engine::MeshPtr MakeHungrySnoutMesh(const EggLook& look) {
    Mesh m = SnoutMesh(PaletteFor(look), true);
    for (Vec3& v : m.positions) v *= look.dragonSize;
    return Share(std::move(m));
}

}  // namespace scenes::art
