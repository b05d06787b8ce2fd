/*
 * Paints shapes, given as signed distance functions, into a float image that is turned into 8-bit
 * texels at the end. The shape functions and combinators wrap their arithmetic in closures and
 * work out a bounding box alongside. Fill uses that box to choose pixels, asks the shape for
 * distances in runs, and asks the paint for colours only where there is coverage. Fills blend over
 * what is already there, so the order of calls is the stacking order, and the pixels stay
 * premultiplied until WriteTo divides the alpha out.
 */
#include "scenes/art/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace scenes::art {

namespace {

float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Len(Vec2 a) { return std::sqrt(Dot2(a, a)); }

Color MixColor(Color a, Color b, float t) { return engine::Lerp(a, b, engine::Clamp01(t)); }

// Farther than any picture is wide: the distance to a shape that has no points.
constexpr float kFar = 1e30f;

Bounds Around(Vec2 centre, float reach) {
    return Bounds::Box(centre - Vec2{reach, reach}, centre + Vec2{reach, reach});
}

// lround of a value in [0, 255] without the library call: the float widens to double exactly and adding the
// half is exact there too, so truncating gives the same integer (and NaN the 0 that lround's result casts to).
uint8_t ToByte(float v) { return v == v ? uint8_t(int(double(v) + 0.5)) : 0; }

// A union can reach wherever either part does, so one unbounded part makes the whole unbounded.
Bounds Hull(const Bounds& a, const Bounds& b) {
    if (a.everywhere || b.everywhere) return Bounds::Everywhere();
    return Bounds::Box({std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
                       {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)});
}

Bounds Smaller(const Bounds& a, const Bounds& b) {
    if (a.everywhere) return b;
    if (b.everywhere) return a;
    auto area = [](const Bounds& x) { return (x.max.x - x.min.x) * (x.max.y - x.min.y); };
    return area(a) <= area(b) ? a : b;
}

}  // namespace

// The shorter side sets the scale, so a 512 by 256 canvas has a scale of 256 and an extent of 2 by
// 1. The lower limit of 1 keeps the divisions by the scale defined for an empty canvas.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      scale_(float(std::max(1, std::min(width, height)))),
      pixels_(size_t(std::max(width, 0)) * std::max(height, 0), Color::clear()) {}

// The caller vouches for the bounds: Fill never visits pixels well outside them, so a box that is
// too small cuts the shape off. The extra 0 selects the private constructor.
Sdf Sdf::FromRun(Run run, Bounds bounds) { return Sdf(std::move(run), bounds, 0); }

float Sdf::operator()(Vec2 p) const {
    float d;
    run_(&p, 1, &d);
    return d;
}

Paint Paint::FromRun(Run run) { return Paint(std::move(run), 0); }

// Coverage falls linearly across a band `edge` wide, centred on the outline: 1 at edge / 2 inside,
// 0.5 on the outline, 0 at edge / 2 outside. Softness widens the band both ways, so it also eats
// into the shape.
void Canvas::Fill(const Sdf& shape, const Paint& paint, float softness) {
    const float edge = 1.0f / scale_ + softness;
    int x0 = 0, x1 = width_, y0 = 0, y1 = height_;
    if (const Bounds& b = shape.bounds(); !b.everywhere) {
        // Pixels whose centres lie further than the edge from the box are outside the fill; two pixels of
        // slack keep rounding in the shapes' arithmetic well clear of that line.
        const float reach = edge + 2.0f / scale_;
        // The pixel index whose centre sits at v, kept inside the image before it becomes an int.
        auto index = [&](float v, int limit) { return std::clamp(v * scale_ - 0.5f, -1.0f, float(limit)); };
        auto first = [&](float v, int limit) { return std::max(0, int(std::floor(index(v, limit)))); };
        auto last = [&](float v, int limit) { return std::min(limit, int(std::ceil(index(v, limit))) + 1); };
        // x1 and y1 are exclusive. For a box from 0.25 to 0.75 at scale 256 and no softness, reach
        // is 3 pixels, so first floors 60.5 to 60 and last makes 196 out of 194.5: pixels 60 to
        // 195 are visited.
        x0 = first(b.min.x - reach, width_);
        x1 = last(b.max.x + reach, width_);
        y0 = first(b.min.y - reach, height_);
        y1 = last(b.max.y + reach, height_);
    }
    Vec2 points[kMaxRun], covered[kMaxRun];
    float distance[kMaxRun], coverage[kMaxRun];
    int at[kMaxRun];
    Color colour[kMaxRun];
    for (int y = y0; y < y1; ++y)
        for (int run = x0; run < x1; run += kMaxRun) {
            // A run must not exceed kMaxRun, because the combinators and Polygon keep their
            // intermediate results in stack arrays of that size. A row of 300 pixels becomes four
            // runs of 64 and one of 44.
            const int n = std::min(kMaxRun, x1 - run);
            for (int i = 0; i < n; ++i) points[i] = {(run + i + 0.5f) / scale_, (y + 0.5f) / scale_};
            shape(points, n, distance);
            int m = 0;
            for (int i = 0; i < n; ++i) {
                const float d = distance[i];
                if (d > edge) continue;
                const float c = engine::Clamp01(0.5f - d / edge);
                if (c <= 0) continue;
                // Packs the covered points together, so the paint is asked about m points without
                // gaps; `at` remembers where in the run each one belongs.
                covered[m] = points[i];
                coverage[m] = c;
                at[m++] = i;
            }
            if (m == 0) continue;
            paint(covered, m, colour);
            Color* row = &pixels_[size_t(y) * width_ + run];
            for (int k = 0; k < m; ++k) {
                const Color c = colour[k];
                // Source-over blending with premultiplied colour. Opaque white at half coverage
                // over a clear pixel stores 0.5 in all four channels, and WriteTo later divides
                // the colour back to full white.
                const float a = coverage[k] * c.a;
                Color& dst = row[at[k]];
                dst = {c.r * a + dst.r * (1 - a), c.g * a + dst.g * (1 - a), c.b * a + dst.b * (1 - a),
                       a + dst.a * (1 - a)};
            }
        }
}

void Canvas::Fill(const Sdf& shape, Color color, float softness) { Fill(shape, Flat(color), softness); }

engine::TexturePtr Canvas::ToTexture(const std::string& name) const {
    auto texture = std::make_shared<engine::Texture>(name, width_, height_);
    WriteTo(*texture);
    return texture;
}

void Canvas::WriteTo(engine::Texture& texture) const {
    assert(texture.width == width_ && texture.height == height_);
    // Gives the texture its bytes if it does not have them yet; pixel() below writes into this
    // storage.
    texture.rgba.resize(size_t(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Color& c = pixels_[size_t(y) * width_ + x];
            uint8_t* px = texture.pixel(x, y);
            // Nearly transparent pixels get black instead of a division by almost nothing.
            // Otherwise a stored 0.25 with alpha 0.25 comes out as 255 with alpha 64.
            float a = engine::Clamp01(c.a), inv = a > 1e-6f ? 1.0f / a : 0.0f;
            px[0] = ToByte(engine::Clamp01(c.r * inv) * 255);
            px[1] = ToByte(engine::Clamp01(c.g * inv) * 255);
            px[2] = ToByte(engine::Clamp01(c.b * inv) * 255);
            px[3] = ToByte(a * 255);
        }
}

Sdf Circle(Vec2 centre, float radius) {
    // A negative radius leaves nothing inside; the box then shrinks to the centre instead of
    // turning inside out.
    return {[=](Vec2 p) { return Len(p - centre) - radius; }, Around(centre, std::max(radius, 0.0f))};
}

Sdf Ellipse(Vec2 centre, Vec2 radii) {
    // k0 is 1 on the outline, and dividing by k1 turns the scaled excess into an approximate
    // length. With radii (2, 1), the point (3, 0) gives 1.5 * 0.5 / 0.75 = 1, which is exact on an
    // axis. At the centre k1 is 0, so the shorter radius is used. Being an estimate elsewhere, it
    // is passed without a box. Both radii must be non-zero.
    return [=](Vec2 p) {
        Vec2 q = p - centre;
        float k0 = Len({q.x / radii.x, q.y / radii.y});
        float k1 = Len({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
        return k1 > 1e-9f ? k0 * (k0 - 1) / k1 : -std::min(radii.x, radii.y);
    };
}

Sdf Rect(Vec2 centre, Vec2 half, float cornerRadius) {
    // With corners no rounder than the box is wide the distance is the rounded box's own, inside the box.
    const bool boxed = cornerRadius >= 0 && cornerRadius <= std::min(half.x, half.y);
    return {[=](Vec2 p) {
                // q is measured from the inner box left after taking the corner radius off each
                // side. With half (0.4, 0.3) and radius 0.1, the sharp corner has q = (0.1, 0.1)
                // and lies about 0.041 outside, so `half` includes the rounding.
                Vec2 q{std::fabs(p.x - centre.x) - half.x + cornerRadius,
                       std::fabs(p.y - centre.y) - half.y + cornerRadius};
                Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                return Len(outside) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
            },
            boxed ? Bounds::Box(centre - half, centre + half) : Bounds::Everywhere()};
}

Sdf Capsule(Vec2 a, Vec2 b, float radius) {
    const float r = std::max(radius, 0.0f);
    return {[=](Vec2 p) {
                Vec2 pa = p - a, ba = b - a;
                // h is the nearest place along the segment, from 0 at a to 1 at b. The floor under
                // the divisor makes equal ends yield h = 0, and so a plain circle.
                float h = engine::Clamp01(Dot2(pa, ba) / std::max(Dot2(ba, ba), 1e-12f));
                return Len(pa - ba * h) - radius;
            },
            Bounds::Box(Vec2{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r},
                        Vec2{std::max(a.x, b.x) + r, std::max(a.y, b.y) + r})};
}

// Edge by edge over the whole run (each point still meets the edges in order), so that the inner loop is
// plain arithmetic over points.
Sdf Polygon(std::vector<Vec2> v) {
    // With no points there is no v[0] to start from. Every distance is kFar, so a fill covers
    // nothing.
    if (v.empty()) return Sdf::FromRun([](const Vec2*, int n, float* out) { std::fill(out, out + n, kFar); }, {});
    Bounds box = Bounds::Box(v[0], v[0]);
    for (Vec2 q : v)
        box = Bounds::Box({std::min(box.min.x, q.x), std::min(box.min.y, q.y)},
                          {std::max(box.max.x, q.x), std::max(box.max.y, q.y)});
    return Sdf::FromRun(
        [v = std::move(v)](const Vec2* p, int n, float* out) {
            // Local copies: nothing the loops write can alias what they read, so the compiler may vectorise.
            float x[kMaxRun], y[kMaxRun], d[kMaxRun], sign[kMaxRun];
            for (int k = 0; k < n; ++k) {
                x[k] = p[k].x;
                y[k] = p[k].y;
                // Starts from the first vertex and counts as outside. Distances stay squared
                // through the edge loop, which leaves one square root per point at the end.
                const Vec2 q = p[k] - v[0];
                d[k] = Dot2(q, q);
                sign[k] = 1;
            }
            // j trails i by one and begins at the last vertex, so the closing edge is included
            // without repeating the first point.
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                const Vec2 from = v[i], e = v[j] - v[i];
                const float ee = std::max(Dot2(e, e), 1e-12f), toY = v[j].y;
                for (int k = 0; k < n; ++k) {
                    const Vec2 w{x[k] - from.x, y[k] - from.y};
                    // Clamp01 as two plain selects, which the compiler can turn into vector blends.
                    float t = Dot2(w, e) / ee;
                    t = t < 0.0f ? 0.0f : t;
                    t = t > 1.0f ? 1.0f : t;
                    const Vec2 b = w - e * t;
                    d[k] = std::min(d[k], Dot2(b, b));
                    // The crossing rule: the edge crosses the point's row on the side that counts.
                    const bool c1 = y[k] >= from.y, c2 = y[k]<toY, c3 = e.x * w.y> e.y * w.x;
                    // The sign flips when all three tests agree, either all true or all false,
                    // which lets edges count in both directions and so allows either winding. For
                    // an edge from (1, 0) to (1, 1), the point (0, 0.5) flips and (2, 0.5) does
                    // not. An odd number of flips means inside. Pairing >= with < keeps a vertex
                    // exactly on the row from being counted for both its edges.
                    sign[k] = (c1 == c2) & (c2 == c3) ? -sign[k] : sign[k];
                }
            }
            for (int k = 0; k < n; ++k) out[k] = sign[k] * std::sqrt(d[k]);
        },
        box);
}

Sdf Ring(Vec2 centre, float radius, float halfWidth) {
    const bool boxed = radius >= 0 && halfWidth >= 0;
    // The distance to the centre line of the stroke, less its half width: with radius 0.3 and half
    // width 0.05, a point 0.32 from the centre gives -0.03.
    return {[=](Vec2 p) { return std::fabs(Len(p - centre) - radius) - halfWidth; },
            boxed ? Around(centre, radius + halfWidth) : Bounds::Everywhere()};
}

Sdf Arc(Vec2 centre, float radius, float halfWidth, float a0, float a1) {
    Vec2 e0 = centre + Vec2{std::cos(a0), std::sin(a0)} * radius;
    Vec2 e1 = centre + Vec2{std::cos(a1), std::sin(a1)} * radius;
    // Both ends lie on the circle, so the whole stroke stays inside the circle widened by the half width.
    const bool boxed = radius >= 0 && halfWidth >= 0;
    return {[=](Vec2 p) {
                Vec2 q = p - centre;
                // atan2 answers between -pi and pi, so the angle is moved by whole turns to at
                // least a0 before it is compared with a1. For an arc from 3 to 4, a point at -2.5
                // becomes about 3.78 and falls within the sweep. Past a1 the nearer end point
                // decides, which makes the round ends. a1 is expected to be no less than a0.
                float a = std::atan2(q.y, q.x);
                while (a < a0) a += 2 * engine::kPi;
                while (a > a0 + 2 * engine::kPi) a -= 2 * engine::kPi;
                if (a <= a1) return std::fabs(Len(q) - radius) - halfWidth;
                return std::min(Len(p - e0), Len(p - e1)) - halfWidth;
            },
            boxed ? Around(centre, radius + halfWidth) : Bounds::Everywhere()};
}

Sdf Star(Vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> v;
    for (int i = 0; i < 2 * points; ++i) {
        // Starting at -pi / 2 puts the first tip at the top, since y runs down. Five points give
        // ten vertices 36 degrees apart, outer and inner in turn; zero points give an empty
        // polygon.
        float a = -engine::kPi / 2 + rotation + engine::kPi * i / points;
        float r = i % 2 ? inner : outer;
        v.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return Polygon(std::move(v));
}

Sdf Union(Sdf a, Sdf b) {
    // The boxes are read before the shapes are moved into the closure; the other combinators keep
    // the same order.
    const Bounds box = Hull(a.bounds(), b.bounds());
    return Sdf::FromRun(
        [a = std::move(a), b = std::move(b)](const Vec2* p, int n, float* out) {
            float other[kMaxRun];
            a(p, n, out);
            b(p, n, other);
            for (int i = 0; i < n; ++i) out[i] = std::min(out[i], other[i]);
        },
        box);
}

// The larger of two distances is at least either one, so either box bounds it; the smaller is kept.
Sdf Intersect(Sdf a, Sdf b) {
    const Bounds box = Smaller(a.bounds(), b.bounds());
    return Sdf::FromRun(
        [a = std::move(a), b = std::move(b)](const Vec2* p, int n, float* out) {
            float other[kMaxRun];
            a(p, n, out);
            b(p, n, other);
            for (int i = 0; i < n; ++i) out[i] = std::max(out[i], other[i]);
        },
        box);
}

Sdf Subtract(Sdf a, Sdf b) {
    // Negating b's distance swaps its inside and outside, and the larger value keeps what is in a
    // but not in b. The result is never less than a's distance, so a's box still holds whatever b
    // is.
    const Bounds box = a.bounds();
    return Sdf::FromRun(
        [a = std::move(a), b = std::move(b)](const Vec2* p, int n, float* out) {
            float other[kMaxRun];
            a(p, n, out);
            b(p, n, other);
            for (int i = 0; i < n; ++i) out[i] = std::max(out[i], -other[i]);
        },
        box);
}

Sdf Grow(Sdf a, float amount) {
    // A negative amount shrinks the shape; the old box is then larger than needed but still valid,
    // so it is left alone.
    Bounds box = a.bounds();
    if (!box.everywhere && amount > 0)
        box = Bounds::Box(box.min - Vec2{amount, amount}, box.max + Vec2{amount, amount});
    return Sdf::FromRun(
        [a = std::move(a), amount](const Vec2* p, int n, float* out) {
            a(p, n, out);
            for (int i = 0; i < n; ++i) out[i] = out[i] - amount;
        },
        box);
}

Sdf Move(Sdf a, Vec2 offset) {
    Bounds box = a.bounds();
    if (!box.everywhere) box = Bounds::Box(box.min + offset, box.max + offset);
    return Sdf::FromRun(
        [a = std::move(a), offset](const Vec2* p, int n, float* out) {
            Vec2 moved[kMaxRun];
            // Shifting the sample points back by the offset moves the shape forward by it, which
            // is why the box gains what the points lose.
            for (int i = 0; i < n; ++i) moved[i] = p[i] - offset;
            a(moved, n, out);
        },
        box);
}

Sdf MirrorX(Sdf a, float axis) {
    Bounds box = a.bounds();
    // Reflection swaps the left and right limits: about axis 0.5, a box from 0.1 to 0.3 becomes
    // 0.7 to 0.9. Without the swap min would exceed max.
    if (!box.everywhere) box = Bounds::Box({2 * axis - box.max.x, box.min.y}, {2 * axis - box.min.x, box.max.y});
    return Sdf::FromRun(
        [a = std::move(a), axis](const Vec2* p, int n, float* out) {
            Vec2 mirrored[kMaxRun];
            for (int i = 0; i < n; ++i) mirrored[i] = {2 * axis - p[i].x, p[i].y};
            a(mirrored, n, out);
        },
        box);
}

Paint Flat(Color c) {
    return Paint::FromRun([c](const Vec2*, int n, Color* out) { std::fill(out, out + n, c); });
}

Paint LinearGradient(Vec2 from, Color a, Vec2 to, Color b) {
    Vec2 d = to - from;
    float len2 = std::max(Dot2(d, d), 1e-12f);
    // Projects the point on the line from `from` to `to`, so colour is constant across it.
    // MixColor clamps, so each end colour continues beyond its end, and equal ends do not divide
    // by zero.
    return [=](Vec2 p) { return MixColor(a, b, Dot2(p - from, d) / len2); };
}

Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer) {
    return [=](Vec2 p) { return MixColor(inner, outer, Len(p - centre) / radius); };
}

// Layers go on from back to front: shadow, outline, body, gloss. The outline is the whole grown
// shape, and the body painted over it leaves just the rim showing.
void Badge(Canvas& canvas, const Sdf& shape, float y0, float y1, const BadgeStyle& style) {
    Sdf outlined = Grow(shape, style.outlineWidth);
    if (style.shadow) canvas.Fill(Move(outlined, {0.0f, 0.03f}), Color{0, 0, 0, 0.28f}, 0.025f);
    canvas.Fill(outlined, style.outline);
    canvas.Fill(shape, LinearGradient({0, y0}, style.top, {0, y1}, style.bottom));
    if (style.gloss) {
        float h = y1 - y0;
        Sdf upper = [=](Vec2 p) { return p.y - (y0 + 0.48f * h); };
        canvas.Fill(Intersect(Grow(shape, -style.outlineWidth * 0.5f), upper),
                    LinearGradient({0, y0}, Color{1, 1, 1, 0.45f}, {0, y0 + 0.48f * h}, Color{1, 1, 1, 0.04f}));
    }
}

}  // namespace scenes::art
