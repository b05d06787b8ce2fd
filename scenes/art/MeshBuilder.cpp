/*
 * Generates coloured triangle meshes from shape parameters and reworks finished ones. The
 * generators lay down vertices with a position, a normal and the colour their colour function
 * returns, then join them by index, so positions, normals and colours stay parallel arrays and
 * indices come in threes. Finished parts are merged into a larger mesh with their indices shifted
 * past the vertices already there, and can then have normals, colours or facets redone in place.
 * Nothing is kept between calls. Winding matters throughout, because recomputed normals are taken
 * from it.
 */
#include "scenes/art/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace scenes::art {

using engine::kPi;

ColorFn Solid(Color c) {
    return [c](const VertexInfo&) { return c; };
}

// With yTop at or below yBottom the bottom colour is used throughout, which also avoids a division
// by zero. Other heights rely on Mix to clamp t: over a span of 0 to 0.006, a vertex at 0.003 gets
// an even blend and one at -0.01 the plain bottom colour.
ColorFn VerticalGradient(Color bottom, Color top, float yBottom, float yTop) {
    return [=](const VertexInfo& v) {
        float t = yTop > yBottom ? (v.position.y - yBottom) / (yTop - yBottom) : 0.0f;
        return Mix(bottom, top, t);
    };
}

Color Rgb(float r, float g, float b, float a) { return {r, g, b, a}; }

Color Mix(Color a, Color b, float t) { return engine::Lerp(a, b, engine::Clamp01(t)); }

Color Shade(Color c, float factor) {
    return {engine::Clamp01(c.r * factor), engine::Clamp01(c.g * factor), engine::Clamp01(c.b * factor), c.a};
}

// White takes the alpha of c, so the blend leaves transparency as it was.
Color Lighten(Color c, float t) { return Mix(c, Color{1, 1, 1, c.a}, t); }

// Unsigned arithmetic wraps on overflow by definition, so negative inputs are fine. Only the top
// 24 bits are kept: a float holds them exactly, and the largest result stays just below 1.
float Hash01(int a, int b, int c) {
    uint32_t h = uint32_t(a) * 0x8da6b343u ^ uint32_t(b) * 0xd8163841u ^ uint32_t(c) * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return float(h >> 8) / float(1u << 24);
}

float Noise3(Vec3 p) {
    // Unlike a plain cast, floor also rounds negative coordinates down: -0.3 falls in cell -1 with
    // fraction 0.7, so the noise runs on smoothly through zero.
    int ix = int(std::floor(p.x)), iy = int(std::floor(p.y)), iz = int(std::floor(p.z));
    float fx = p.x - ix, fy = p.y - iy, fz = p.z - iz;
    // This weight has zero slope at 0 and 1, so no crease shows where one cell meets the next.
    auto s = [](float t) { return t * t * (3 - 2 * t); };
    float sx = s(fx), sy = s(fy), sz = s(fz);
    auto corner = [&](int dx, int dy, int dz) { return Hash01(ix + dx, iy + dy, iz + dz) * 2 - 1; };
    auto mix = [](float a, float b, float t) { return a + (b - a) * t; };
    float x00 = mix(corner(0, 0, 0), corner(1, 0, 0), sx), x10 = mix(corner(0, 1, 0), corner(1, 1, 0), sx);
    float x01 = mix(corner(0, 0, 1), corner(1, 0, 1), sx), x11 = mix(corner(0, 1, 1), corner(1, 1, 1), sx);
    float y0 = x00 + (x10 - x00) * sy, y1 = x01 + (x11 - x01) * sy;
    return y0 + (y1 - y0) * sz;
}

namespace {

void AddVertex(Mesh& m, Vec3 p, Vec3 n, const ColorFn& color, float u, float v) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.colors.push_back(color(VertexInfo{p, n, u, v}));
}

// The squared cross product is the square of twice the area, so a triangle counts as degenerate
// when twice its area is under 1e-8.
bool Degenerate(const Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    Vec3 n = Cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    return Dot(n, n) < 1e-16f;
}

// A rejected triangle leaves its vertices in place, so the callers' index arithmetic stays valid.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    if (Degenerate(m, a, b, c)) return;
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Joins rows of `columns` vertices each, starting at `first`, row r to row r + 1. Rows run along the surface
// and columns around it, the order Lathe, Ellipsoid and Tube lay their vertices down in.
void StitchGrid(Mesh& m, uint32_t first, int rows, int columns) {
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            // a and b are neighbours in one row, d and e their counterparts in the next. With 17
            // columns from first = 0, row 1 and column 2 give 19, 20, 36 and 37. Nothing wraps to
            // column 0, since the callers repeat the first column at the end of a row.
            uint32_t a = first + r * columns + c, b = a + 1, d = a + columns, e = d + 1;
            AddTriangle(m, a, d, b);
            AddTriangle(m, b, d, e);
        }
}

}  // namespace

// Lays one ring per profile point, stitches the rings and takes the normals from the triangles.
// The colour function runs twice for each vertex, so it should depend only on its argument. The
// bottom-to-top profile order is what makes the faces point outwards; reversing it turns them
// inwards.
Mesh Lathe(const std::vector<Vec2>& profile, int segments, const ColorFn& color) {
    Mesh m;
    int rows = int(profile.size());
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j <= segments; ++j) {
            float a = 2 * kPi * j / segments;
            Vec3 p{profile[i].x * std::cos(a), profile[i].y, profile[i].x * std::sin(a)};
            AddVertex(m, p, Vec3::up(), color, float(j) / segments, rows > 1 ? float(i) / (rows - 1) : 0.0f);
        }
    StitchGrid(m, 0, rows, segments + 1);
    RecomputeNormals(m);
    // The colour function saw placeholder normals; paint again now that the real ones are known.
    for (size_t i = 0; i < m.positions.size(); ++i) {
        // Undoes the row-by-row layout: with 16 segments a row holds 17 vertices, so i = 40 is row
        // 2, column 6, and u is 6 / 16 = 0.375.
        int row = int(i) / (segments + 1), col = int(i) % (segments + 1);
        float v = rows > 1 ? float(row) / (rows - 1) : 0.0f;
        m.colors[i] = color(VertexInfo{m.positions[i], m.normals[i], float(col) / segments, v});
    }
    return m;
}

Mesh Ellipsoid(Vec3 radii, int segments, int rings, const ColorFn& color) {
    Mesh m;
    for (int i = 0; i <= rings; ++i) {
        float phi = kPi * (1.0f - float(i) / rings);  // bottom pole first
        for (int j = 0; j <= segments; ++j) {
            float a = 2 * kPi * j / segments;
            // The poles are put exactly on the axis so their slivers of triangles drop out.
            bool pole = i == 0 || i == rings;
            Vec3 s = pole ? Vec3{0, i == 0 ? -1.0f : 1.0f, 0}
                          : Vec3{std::sin(phi) * std::cos(a), std::cos(phi), std::sin(phi) * std::sin(a)};
            Vec3 p = Scale(s, radii);
            // Dividing the unit-sphere point by the radii gives the ellipsoid's true normal, so no
            // radius may be 0. With radii 0.04, 0.006 and 0.018, the direction (0.71, 0.71, 0)
            // becomes about (0.15, 0.99, 0), nearly straight up.
            Vec3 n = Normalize(Vec3{s.x / radii.x, s.y / radii.y, s.z / radii.z});
            AddVertex(m, p, n, color, float(j) / segments, float(i) / rings);
        }
    }
    StitchGrid(m, 0, rings + 1, segments + 1);
    return m;
}

Mesh Box(Vec3 size, Color color) {
    Mesh m;
    Vec3 h = size * 0.5f;
    const Vec3 axes[3] = {Vec3::right(), Vec3::up(), Vec3::forward()};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            // The next two axes in cyclic order span the face, so Cross(t, b) is the positive
            // axis. Each face has its own four vertices, which keeps the edges sharp.
            Vec3 n = axes[axis] * sign, t = axes[(axis + 1) % 3], b = axes[(axis + 2) % 3];
            Vec3 c = Scale(n, h), dt = Scale(t, h), db = Scale(b, h);
            uint32_t first = uint32_t(m.positions.size());
            for (Vec3 p : {c - dt - db, c + dt - db, c + dt + db, c - dt + db}) AddVertex(m, p, n, Solid(color), 0, 0);
            // On the three negative faces that cross product points into the box, so their
            // triangles run the other way round.
            bool flip = Dot(Cross(dt, db), n) < 0;
            if (flip)
                m.indices.insert(m.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
            else
                m.indices.insert(m.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    return m;
}

namespace {

using Frame = PathFrame;

}  // namespace

// Frames carried along the path by the smallest turn at each step, so a tube does not twist as it bends.
std::vector<PathFrame> PathFrames(const std::vector<Vec3>& path) {
    size_t n = path.size();
    std::vector<Frame> frames(n);
    if (n == 0) return frames;
    for (size_t i = 0; i < n; ++i) {
        // Inner points take the direction between their two neighbours, the ends that of their
        // single segment.
        Vec3 d = path[std::min(i + 1, n - 1)] - path[i > 0 ? i - 1 : 0];
        frames[i].tangent = Normalize(d);
    }
    Vec3 t0 = frames[0].tangent;
    // Crossing with a parallel hint would give zero, so a path that starts nearly vertical uses
    // the x axis instead.
    Vec3 hint = std::fabs(t0.y) < 0.9f ? Vec3::up() : Vec3::right();
    Vec3 normal = Normalize(Cross(hint, t0));
    for (size_t i = 0; i < n; ++i) {
        Vec3 t = frames[i].tangent;
        // Removing the part along the new tangent turns the previous normal no more than needed. A
        // tangent that lines up with that normal would leave nothing to normalise, so sharp bends
        // need points in between.
        normal = Normalize(normal - t * Dot(normal, t));
        frames[i] = {t, normal, Cross(t, normal)};
    }
    return frames;
}

namespace {

// The cap repeats the rim with its own vertices, so its flat normal does not blend into the side.
// Angles run anticlockwise about the tangent, which suits the end cap; the start cap faces
// backwards and swaps two corners.
void AddCap(Mesh& m, Vec3 centre, const Frame& f, float r, int sides, const ColorFn& color, float v, bool atEnd) {
    Vec3 n = atEnd ? f.tangent : -f.tangent;
    uint32_t c = uint32_t(m.positions.size());
    AddVertex(m, centre, n, color, 0.5f, v);
    for (int j = 0; j <= sides; ++j) {
        float a = 2 * kPi * j / sides;
        AddVertex(m, centre + (f.normal * std::cos(a) + f.binormal * std::sin(a)) * r, n, color, float(j) / sides, v);
    }
    for (int j = 0; j < sides; ++j) {
        uint32_t a = c + 1 + j, b = a + 1;
        if (atEnd)
            AddTriangle(m, c, a, b);
        else
            AddTriangle(m, c, b, a);
    }
}

}  // namespace

Mesh Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radius, int sides, const ColorFn& color,
          bool capEnds) {
    Mesh m;
    if (path.size() < 2) return m;
    std::vector<float> s(path.size(), 0.0f);
    // Measuring t by distance travelled, not by point number, keeps radius and colours even when
    // the points are unevenly spaced.
    for (size_t i = 1; i < path.size(); ++i) s[i] = s[i - 1] + Distance(path[i], path[i - 1]);
    // Keeps the divisions below finite when all points coincide.
    float length = std::max(s.back(), 1e-6f);
    std::vector<Frame> frames = PathFrames(path);
    for (size_t i = 0; i < path.size(); ++i) {
        float t = s[i] / length, r = radius(t);
        float dt = 1e-3f;
        // Change of radius per unit of distance, sampled 0.001 to either side of t. The clamps
        // make this one-sided at the ends, so radius is not called outside 0..1.
        float slope = (radius(std::min(t + dt, 1.0f)) - radius(std::max(t - dt, 0.0f))) /
                      ((std::min(t + dt, 1.0f) - std::max(t - dt, 0.0f)) * length);
        for (int j = 0; j <= sides; ++j) {
            float a = 2 * kPi * j / sides;
            Vec3 radial = frames[i].normal * std::cos(a) + frames[i].binormal * std::sin(a);
            // A widening tube tilts its normals back: a radius growing by 0.1 over a length of 0.1
            // has slope 1 and leans them 45 degrees towards the start.
            Vec3 n = Normalize(radial - frames[i].tangent * slope);
            AddVertex(m, path[i] + radial * r, n, color, float(j) / sides, t);
        }
    }
    // Rows run along the path, so with this column order the faces point outwards.
    uint32_t columns = sides + 1;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        for (int j = 0; j < sides; ++j) {
            // The angle turns the opposite way about the path from Lathe's about +y, so
            // StitchGrid's winding would face inwards here.
            uint32_t a = uint32_t(i) * columns + j, b = a + 1, d = a + columns, e = d + 1;
            AddTriangle(m, a, b, d);
            AddTriangle(m, b, e, d);
        }
    if (capEnds) {
        // An end without radius already closes to a point and needs no cap.
        if (radius(0) > 1e-5f) AddCap(m, path.front(), frames.front(), radius(0), sides, color, 0, false);
        if (radius(1) > 1e-5f) AddCap(m, path.back(), frames.back(), radius(1), sides, color, 1, true);
    }
    return m;
}

Mesh Plate(const std::vector<Vec2>& outline, Vec2 centre, float thickness, const ColorFn& color) {
    Mesh m;
    if (outline.size() < 2) return m;
    float area = 0, farthest = 1e-6f;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i] - centre, b = outline[(i + 1) % outline.size()] - centre;
        // Adds up twice the signed area; its sign tells which way the outline runs, so callers may
        // list the points either way round.
        area += a.x * b.y - a.y * b.x;
        farthest = std::max(farthest, std::hypot(a.x, a.y));
    }
    bool counterClockwise = area > 0;
    for (float face : {1.0f, -1.0f}) {
        uint32_t c = uint32_t(m.positions.size());
        Vec3 n{0, 0, face};
        auto add = [&](Vec2 q) {
            float v = std::hypot(q.x - centre.x, q.y - centre.y) / farthest;
            // The two faces have separate vertices and no wall joins them, so the thickness is
            // just the gap between them.
            AddVertex(m, {q.x, q.y, face * thickness * 0.5f}, n, color, 0, v);
        };
        add(centre);
        for (Vec2 q : outline) add(q);
        for (uint32_t i = 0; i < outline.size(); ++i) {
            uint32_t a = c + 1 + i, b = c + 1 + (i + 1) % uint32_t(outline.size());
            // An anticlockwise outline is already wound for the front face and must be reversed
            // for the back; a clockwise one is the other way about.
            if (counterClockwise == (face > 0))
                AddTriangle(m, c, a, b);
            else
                AddTriangle(m, c, b, a);
        }
    }
    return m;
}

// Points are evenly spaced in t, not in distance: a count of 5 gives t = 0, 0.25, 0.5, 0.75 and 1.
// A count of 1 gives just p0, and 0 an empty list.
std::vector<Vec3> Bezier(Vec3 p0, Vec3 p1, Vec3 p2, int count) {
    std::vector<Vec3> out;
    for (int i = 0; i < count; ++i) {
        float t = count > 1 ? float(i) / (count - 1) : 0.0f, u = 1 - t;
        out.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
    }
    return out;
}

std::vector<Vec3> Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int count) {
    std::vector<Vec3> out;
    for (int i = 0; i < count; ++i) {
        float t = count > 1 ? float(i) / (count - 1) : 0.0f, u = 1 - t;
        out.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
    return out;
}

// dst and src must be different meshes, because the loop tests src's size while dst grows. The
// transform needs an inverse, so no scale may be 0.
void AppendMesh(Mesh& dst, const Mesh& src, const engine::Mat4& transform) {
    engine::Mat4 inv = transform.InverseAffine();
    const float* m = transform.m;
    // The determinant of the rotation and scale part is negative when the transform mirrors, as a
    // scale of (-1, 1, 1) does.
    float det =
        m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) + m[8] * (m[1] * m[6] - m[5] * m[2]);
    uint32_t base = uint32_t(dst.positions.size());
    for (size_t i = 0; i < src.positions.size(); ++i) {
        dst.positions.push_back(transform.MultiplyPoint3x4(src.positions[i]));
        // Missing normals or colours get a default, so dst's arrays stay equally long.
        Vec3 n = i < src.normals.size() ? src.normals[i] : Vec3::up();
        // Normals follow the inverse transpose, so squashed spheres keep normals that face out.
        Vec3 tn{inv(0, 0) * n.x + inv(1, 0) * n.y + inv(2, 0) * n.z,
                inv(0, 1) * n.x + inv(1, 1) * n.y + inv(2, 1) * n.z,
                inv(0, 2) * n.x + inv(1, 2) * n.y + inv(2, 2) * n.z};
        dst.normals.push_back(Normalize(tn));
        dst.colors.push_back(i < src.colors.size() ? src.colors[i] : Color::white());
    }
    for (size_t i = 0; i + 2 < src.indices.size(); i += 3) {
        uint32_t a = base + src.indices[i], b = base + src.indices[i + 1], c = base + src.indices[i + 2];
        // A mirroring transform turns the winding inside out; swap two corners to keep faces outward.
        if (det < 0) std::swap(b, c);
        dst.indices.insert(dst.indices.end(), {a, b, c});
    }
}

void AppendAt(Mesh& dst, const Mesh& src, Vec3 position, Quat rotation, Vec3 scale) {
    AppendMesh(dst, src, engine::Mat4::TRS(position, rotation, scale));
}

namespace {

struct PositionKey {
    int64_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};
struct PositionKeyHash {
    size_t operator()(const PositionKey& k) const {
        // Different multipliers keep swapped coordinates from sharing a hash. A collision costs
        // only time, since equality compares the whole key.
        return size_t(k.x * 73856093) ^ size_t(k.y * 19349663) ^ size_t(k.z * 83492791);
    }
};
PositionKey KeyOf(Vec3 p) {
    // One grid step is 0.00001 units, so 0.123456 becomes 12346. Rounding lets the two sides of a
    // seam match, where sin(2 * pi) in floats is tiny but not 0.
    const float q = 1e5f;
    return {std::llround(p.x * q), std::llround(p.y * q), std::llround(p.z * q)};
}

}  // namespace

void RecomputeNormals(Mesh& mesh) {
    std::unordered_map<PositionKey, size_t, PositionKeyHash> groups;
    // emplace adds a new position under the next free number or returns the number it already has,
    // so groups count up from 0 without gaps.
    std::vector<size_t> groupOf(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i)
        groupOf[i] = groups.emplace(KeyOf(mesh.positions[i]), groups.size()).first->second;
    std::vector<Vec3> sum(groups.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // Left unnormalised on purpose: its length is twice the triangle's area, which provides
        // the weighting.
        Vec3 n = Cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        for (uint32_t v : {a, b, c}) sum[groupOf[v]] += n;
    }
    // Existing normals survive the resize and serve vertices that no triangle uses or whose sum
    // cancels out.
    mesh.normals.resize(mesh.positions.size(), Vec3::up());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3 n = sum[groupOf[i]];
        if (Dot(n, n) > 1e-20f)
            mesh.normals[i] = Normalize(n);
        else if (Length(mesh.normals[i]) < 0.5f)
            mesh.normals[i] = Vec3::up();
        else
            mesh.normals[i] = Normalize(mesh.normals[i]);
    }
}

// The new indices simply count 0, 1, 2 and so on, so triangle f owns vertices 3f to 3f + 2.
// Vertices that no triangle used disappear.
void FlatShade(Mesh& mesh) {
    Mesh flat;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t idx[3] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        Vec3 n = Normalize(
            Cross(mesh.positions[idx[1]] - mesh.positions[idx[0]], mesh.positions[idx[2]] - mesh.positions[idx[0]]));
        for (uint32_t v : idx) {
            flat.indices.push_back(uint32_t(flat.positions.size()));
            flat.positions.push_back(mesh.positions[v]);
            flat.normals.push_back(n);
            flat.colors.push_back(v < mesh.colors.size() ? mesh.colors[v] : Color::white());
        }
    }
    mesh = std::move(flat);
}

void AddBackFaces(Mesh& sheet, float gap) {
    // Both counts are read before the arrays grow. The sheet needs a normal and a colour for each
    // position.
    size_t n = sheet.positions.size(), triangles = sheet.indices.size();
    for (size_t i = 0; i < n; ++i) {
        sheet.positions.push_back(sheet.positions[i] - sheet.normals[i] * gap);
        sheet.normals.push_back(-sheet.normals[i]);
        sheet.colors.push_back(sheet.colors[i]);
    }
    for (size_t i = 0; i + 2 < triangles; i += 3) {
        uint32_t a = sheet.indices[i], b = sheet.indices[i + 1], c = sheet.indices[i + 2];
        // Swapping two corners turns the copy round: with n = 4, triangle (0, 1, 2) gets the back
        // (4, 6, 5).
        sheet.indices.insert(sheet.indices.end(), {uint32_t(a + n), uint32_t(c + n), uint32_t(b + n)});
    }
}

// A mesh does not store u and v, so both are passed as 0; only position and normal can vary the
// colour here.
void Recolor(Mesh& mesh, const ColorFn& color) {
    mesh.colors.resize(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3::up();
        mesh.colors[i] = color(VertexInfo{mesh.positions[i], n, 0, 0});
    }
}

// The shared mesh is const, so finish all edits before this call.
engine::MeshPtr Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

}  // namespace scenes::art
