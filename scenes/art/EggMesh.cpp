#include "scenes/art/EggMesh.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "scenes/art/MeshBuilder.h"

namespace scenes::art {

namespace {

using engine::kPi;

// The shell is a unit sphere stretched to an egg: at sphere height ny the ring radius is scaled by
// (1 - kTaper * ny), which makes the top narrower than the bottom, as a real egg is.
constexpr float kHalfHeight = 0.5f;
constexpr float kRadius = 0.38f;
constexpr float kTaper = 0.16f;
constexpr int kSegments = 32;
constexpr int kRings = 18;
constexpr float kGoldenAngle = 2.39996323f;

struct EggSurface {
    float size = 1;

    Vec3 Point(Vec3 n) const {
        float w = kRadius * size * (1 - kTaper * n.y);
        return {n.x * w, n.y * kHalfHeight * size, n.z * w};
    }
    // Gradient of x²+z² over s(y)² plus (y/h)², the implicit form of the same shell.
    Vec3 Normal(Vec3 p) const {
        float h = kHalfHeight * size;
        float s = kRadius * size * (1 - kTaper * p.y / h), ds = -kRadius * size * kTaper / h;
        float rr = p.x * p.x + p.z * p.z;
        return Normalize(Vec3{p.x / (s * s), -rr * ds / (s * s * s) + p.y / (h * h), p.z / (s * s)});
    }
    // The shell point in the direction of p as the sphere sees it; p only needs to lie near the shell.
    Vec3 Project(Vec3 p) const {
        float ny = engine::Clamp(p.y / (kHalfHeight * size), -1.0f, 1.0f);
        float w = kRadius * size * (1 - kTaper * ny);
        return Point(Normalize(Vec3{p.x / w, ny, p.z / w}));
    }
};

Vec3 Direction(float ny, float theta) {
    float s = std::sqrt(std::max(0.0f, 1 - ny * ny));
    return {s * std::cos(theta), ny, s * std::sin(theta)};
}

float SmoothStep(float a, float b, float x) {
    float t = engine::Clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

void AddShell(Mesh& mesh, const EggSurface& egg, const EggLook& look) {
    auto paint = [&](const VertexInfo& v) {
        float ny = v.position.y / (kHalfHeight * egg.size);
        Color c = Mix(look.eggBottom, look.eggTop, SmoothStep(-0.85f, 0.85f, ny));
        // A faint mottle keeps the shell from looking like plastic; the bottom darkens where it meets the nest.
        float mottle = 1 + 0.035f * Noise3(v.position * (9.0f / egg.size));
        return Shade(c, mottle * (0.82f + 0.18f * SmoothStep(-1.0f, -0.55f, ny)));
    };
    Mesh shell = Ellipsoid(Vec3::one(), kSegments, kRings, Solid(Color::white()));
    for (size_t i = 0; i < shell.positions.size(); ++i) {
        shell.positions[i] = egg.Point(shell.positions[i]);
        shell.normals[i] = egg.Normal(shell.positions[i]);
    }
    for (size_t i = 0; i < shell.positions.size(); ++i)
        shell.colors[i] = paint(VertexInfo{shell.positions[i], shell.normals[i], 0, 0});
    AppendMesh(mesh, shell);
}

// A flat motif drawn in its own plane (x around the egg, y up), triangles counter-clockwise. `shade` runs
// from 0 (the motif's darker tone) to 1 (its lighter tone).
struct Motif {
    std::vector<Vec2> points;
    std::vector<float> shade;
    std::vector<uint32_t> indices;

    uint32_t Add(Vec2 p, float s) {
        points.push_back(p);
        shade.push_back(s);
        return uint32_t(points.size() - 1);
    }
    void Fan(Vec2 centre, float centreShade, const std::vector<Vec2>& rim, const std::vector<float>& rimShade,
             bool closed) {
        uint32_t c = Add(centre, centreShade), first = uint32_t(points.size());
        for (size_t i = 0; i < rim.size(); ++i) Add(rim[i], rimShade[i % rimShade.size()]);
        size_t n = rim.size(), edges = closed ? n : n - 1;
        for (size_t i = 0; i < edges; ++i)
            indices.insert(indices.end(), {c, first + uint32_t(i), first + uint32_t((i + 1) % n)});
    }
    void Bar(Vec2 a, Vec2 b, float width, float shadeA, float shadeB) {
        Vec2 d = b - a;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        Vec2 side{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
        uint32_t i0 = Add(a - side, shadeA), i1 = Add(b - side, shadeB), i2 = Add(b + side, shadeB),
                 i3 = Add(a + side, shadeA);
        indices.insert(indices.end(), {i0, i1, i2, i0, i2, i3});
    }
};

Vec2 Polar(float r, float angle) { return {r * std::cos(angle), r * std::sin(angle)}; }

Motif SpotMotif(float r, int seed) {
    Motif m;
    std::vector<Vec2> rim;
    for (int i = 0; i < 14; ++i) {
        float wobble = 1 + 0.16f * (Hash01(seed, i, 7) - 0.5f);
        Vec2 p = Polar(r * wobble, 2 * kPi * i / 14);
        rim.push_back({p.x, p.y * 0.88f});
    }
    m.Fan({0, 0}, 1.0f, rim, {0.15f}, true);
    return m;
}

Motif StarMotif(float r) {
    Motif m;
    std::vector<Vec2> rim;
    for (int i = 0; i < 10; ++i) rim.push_back(Polar(i % 2 ? r * 0.45f : r, kPi / 2 + 2 * kPi * i / 10));
    m.Fan({0, 0}, 1.0f, rim, {0.1f, 0.55f}, true);
    return m;
}

Motif SnowflakeMotif(float r) {
    Motif m;
    float w = r * 0.16f;
    std::vector<Vec2> hub;
    for (int i = 0; i < 6; ++i) hub.push_back(Polar(w * 1.3f, kPi / 2 + 2 * kPi * i / 6));
    m.Fan({0, 0}, 1.0f, hub, {0.9f}, true);
    for (int i = 0; i < 6; ++i) {
        float a = kPi / 2 + 2 * kPi * i / 6;
        m.Bar(Polar(w * 0.5f, a), Polar(r, a), w, 0.95f, 0.6f);
        Vec2 fork = Polar(r * 0.55f, a);
        m.Bar(fork, fork + Polar(r * 0.34f, a + 0.8f), w * 0.8f, 0.85f, 0.55f);
        m.Bar(fork, fork + Polar(r * 0.34f, a - 0.8f), w * 0.8f, 0.85f, 0.55f);
    }
    return m;
}

// A dragon scale: straight top edge, round bottom; dark where the row above overlaps it, light at the rim.
Motif ScaleMotif(float width, float height) {
    Motif m;
    std::vector<Vec2> rim{{width * 0.5f, height * 0.5f}};
    std::vector<float> shades{0.0f};
    for (int i = 0; i <= 6; ++i) {
        float a = -kPi * i / 6;  // right, down round the bottom, to the left
        rim.push_back({width * 0.5f * std::cos(a), height * 0.5f * std::sin(a)});
        shades.push_back(0.85f);
    }
    rim.push_back({-width * 0.5f, height * 0.5f});
    shades.push_back(0.0f);
    std::reverse(rim.begin(), rim.end());  // counter-clockwise
    std::reverse(shades.begin(), shades.end());
    m.Fan({0, height * 0.05f}, 0.45f, rim, shades, true);
    return m;
}

struct Tones {
    Color dark, light;
};

void PlaceMotif(Mesh& mesh, const EggSurface& egg, const Motif& motif, Vec3 dir, float rotation, float lift,
                Tones tones) {
    Vec3 centre = egg.Point(dir), n = egg.Normal(centre);
    Vec3 t = Cross(Vec3::up(), n);
    t = Length(t) < 1e-4f ? Vec3::right() : Normalize(t);
    Vec3 b = Cross(n, t);
    float c = std::cos(rotation), s = std::sin(rotation);
    Mesh piece;
    for (size_t i = 0; i < motif.points.size(); ++i) {
        Vec2 p = motif.points[i];
        Vec2 r{p.x * c - p.y * s, p.x * s + p.y * c};
        Vec3 onShell = egg.Project(centre + t * r.x + b * r.y);
        Vec3 normal = egg.Normal(onShell);
        piece.positions.push_back(onShell + normal * lift);
        piece.normals.push_back(normal);
        piece.colors.push_back(Mix(tones.dark, tones.light, motif.shade[i]));
    }
    piece.indices = motif.indices;
    AppendMesh(mesh, piece);
}

// A band once round the egg between two sphere heights that may vary with the angle.
void AddRibbon(Mesh& mesh, const EggSurface& egg, const std::function<std::pair<float, float>(float)>& edges, int steps,
               float lift, Tones tones) {
    Mesh band;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i <= steps; ++i) {
            float theta = 2 * kPi * i / steps;
            auto [low, high] = edges(theta);
            Vec3 p = egg.Point(Direction(row ? high : low, theta)), n = egg.Normal(p);
            band.positions.push_back(p + n * lift);
            band.normals.push_back(n);
            band.colors.push_back(row ? tones.light : tones.dark);
        }
    uint32_t columns = steps + 1;
    for (uint32_t i = 0; i < uint32_t(steps); ++i)
        band.indices.insert(band.indices.end(), {i, i + columns, i + 1, i + 1, i + columns, i + 1 + columns});
    AppendMesh(mesh, band);
}

// Evenly spread directions between two sphere heights (a golden-angle spiral), so motifs do not clump.
std::vector<Vec3> SpreadDirections(int count, float low, float high) {
    std::vector<Vec3> dirs;
    for (int i = 0; i < count; ++i) {
        float ny = high + (low - high) * (i + 0.5f) / count;
        dirs.push_back(Direction(ny, kPi / 2 + kGoldenAngle * i));
    }
    return dirs;
}

// Size of one motif when `count` of them share the patterned part of the shell.
float MotifRadius(const EggSurface& egg, int count) {
    float area = 1.7f * egg.size * egg.size;
    return 0.34f * std::sqrt(area / std::max(count, 1));
}

void AddScatter(Mesh& mesh, const EggSurface& egg, const EggLook& look, Tones tones, float lift) {
    float r = MotifRadius(egg, look.patternCount);
    auto dirs = SpreadDirections(look.patternCount, -0.68f, 0.72f);
    for (int i = 0; i < int(dirs.size()); ++i) {
        float jitter = 0.8f + 0.4f * Hash01(i, 3, int(look.pattern));
        float rotation = (Hash01(i, 5, int(look.pattern)) - 0.5f) * 0.6f;
        Motif motif = look.pattern == EggPattern::Spots   ? SpotMotif(r * jitter, i)
                      : look.pattern == EggPattern::Stars ? StarMotif(r * 1.15f * jitter)
                                                          : SnowflakeMotif(r * 1.1f * jitter);
        PlaceMotif(mesh, egg, motif, dirs[i], rotation, lift, tones);
    }
}

void AddScales(Mesh& mesh, const EggSurface& egg, const EggLook& look, Tones tones, float lift) {
    int columns = std::max(look.patternCount, 3);
    const int rows = 5;
    for (int row = 0; row < rows; ++row) {
        float ny = -0.5f + 1.05f * row / (rows - 1);
        float ringRadius = kRadius * egg.size * (1 - kTaper * ny) * std::sqrt(1 - ny * ny);
        float width = 2 * kPi * ringRadius / columns * 1.08f;
        Motif motif = ScaleMotif(width, width * 0.95f);
        for (int c = 0; c < columns; ++c) {
            float theta = 2 * kPi * (c + 0.5f * (row % 2)) / columns;
            // Higher rows lie over lower ones, as scales overlap downwards.
            PlaceMotif(mesh, egg, motif, Direction(ny, theta), 0, lift + 0.0015f * egg.size * row, tones);
        }
    }
}

void AddBands(Mesh& mesh, const EggSurface& egg, const EggLook& look, Tones tones, float lift) {
    int bands = std::max(look.patternCount, 1);
    for (int i = 0; i < bands; ++i) {
        float centre = bands == 1 ? 0.0f : -0.5f + 1.05f * i / (bands - 1);
        float phase = 1.3f * i;
        AddRibbon(
            mesh, egg,
            [=](float theta) {
                float wave = 0.05f * std::sin(3 * theta + phase);
                return std::pair{centre + wave - 0.075f, centre + wave + 0.075f};
            },
            40, lift, tones);
    }
}

void AddZigzag(Mesh& mesh, const EggSurface& egg, const EggLook& look, Tones tones, float lift) {
    int teeth = std::max(look.patternCount, 3);
    const float centre = 0.02f, amplitude = 0.13f, half = 0.095f;
    auto zig = [=](float theta) {
        float phase = theta / (2 * kPi) * teeth;                          // one tooth per unit
        float tri = std::fabs(phase - std::floor(phase) - 0.5f) * 4 - 1;  // -1..1 and back once per tooth
        return centre + amplitude * tri;
    };
    AddRibbon(
        mesh, egg,
        [=](float t) {
            return std::pair{zig(t) - half, zig(t) + half};
        },
        teeth * 6, lift, tones);
    for (float sign : {-1.0f, 1.0f}) {
        float line = centre + sign * (amplitude + half + 0.08f);
        AddRibbon(
            mesh, egg,
            [=](float) {
                return std::pair{line - 0.035f, line + 0.035f};
            },
            40, lift, tones);
    }
}

}  // namespace

EggDimensions EggDimensionsFor(const EggLook& look) {
    // The widest ring lies a little below the middle; 1.013 is its radius over the unscaled one.
    return {2 * kHalfHeight * look.eggSize, 2 * kRadius * 1.013f * look.eggSize};
}

engine::MeshPtr MakeEggMesh(const EggLook& look) {
    EggSurface egg{look.eggSize};
    Mesh mesh;
    AddShell(mesh, egg, look);
    // The shell is convex, so a marking facing the camera is never behind any of the shell's own faces.
    mesh.overlayFrom = mesh.indices.size();
    mesh.overlayLift = 0.25f * look.eggSize;
    Tones tones{Shade(look.patternColor, 0.82f), Lighten(look.patternColor, 0.3f)};
    float lift = 0.006f * look.eggSize;
    switch (look.pattern) {
        case EggPattern::None:
            break;
        case EggPattern::Spots:
        case EggPattern::Stars:
        case EggPattern::Snowflakes:
            AddScatter(mesh, egg, look, tones, lift);
            break;
        case EggPattern::Scales:
            AddScales(mesh, egg, look, tones, lift);
            break;
        case EggPattern::Stripes:
            AddBands(mesh, egg, look, tones, lift);
            break;
        case EggPattern::Zigzag:
            AddZigzag(mesh, egg, look, tones, lift);
            break;
    }
    return Share(std::move(mesh));
}

}  // namespace scenes::art
