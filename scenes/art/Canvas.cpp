#include "scenes/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace scenes::art {

namespace {

float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Len(Vec2 a) { return std::sqrt(Dot2(a, a)); }

Color MixColor(Color a, Color b, float t) { return engine::Lerp(a, b, engine::Clamp01(t)); }

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      scale_(float(std::max(1, std::min(width, height)))),
      pixels_(size_t(std::max(width, 0)) * std::max(height, 0), Color::clear()) {}

void Canvas::Fill(const Sdf& shape, const Paint& paint, float softness) {
    float edge = 1.0f / scale_ + softness;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Vec2 p{(x + 0.5f) / scale_, (y + 0.5f) / scale_};
            float d = shape(p);
            if (d > edge) continue;
            float coverage = engine::Clamp01(0.5f - d / edge);
            if (coverage <= 0) continue;
            Color c = paint(p);
            float a = coverage * c.a;
            Color& dst = pixels_[size_t(y) * width_ + x];
            dst = {c.r * a + dst.r * (1 - a), c.g * a + dst.g * (1 - a), c.b * a + dst.b * (1 - a),
                   a + dst.a * (1 - a)};
        }
}

void Canvas::Fill(const Sdf& shape, Color color, float softness) { Fill(shape, Flat(color), softness); }

engine::TexturePtr Canvas::ToTexture(const std::string& name) const {
    auto texture = std::make_shared<engine::Texture>(name, width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Color& c = pixels_[size_t(y) * width_ + x];
            uint8_t* px = texture->pixel(x, y);
            float a = engine::Clamp01(c.a), inv = a > 1e-6f ? 1.0f / a : 0.0f;
            px[0] = uint8_t(std::lround(engine::Clamp01(c.r * inv) * 255));
            px[1] = uint8_t(std::lround(engine::Clamp01(c.g * inv) * 255));
            px[2] = uint8_t(std::lround(engine::Clamp01(c.b * inv) * 255));
            px[3] = uint8_t(std::lround(a * 255));
        }
    return texture;
}

Sdf Circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return Len(p - centre) - radius; };
}

Sdf Ellipse(Vec2 centre, Vec2 radii) {
    return [=](Vec2 p) {
        Vec2 q = p - centre;
        float k0 = Len({q.x / radii.x, q.y / radii.y});
        float k1 = Len({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
        return k1 > 1e-9f ? k0 * (k0 - 1) / k1 : -std::min(radii.x, radii.y);
    };
}

Sdf Rect(Vec2 centre, Vec2 half, float cornerRadius) {
    return [=](Vec2 p) {
        Vec2 q{std::fabs(p.x - centre.x) - half.x + cornerRadius, std::fabs(p.y - centre.y) - half.y + cornerRadius};
        Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Len(outside) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
    };
}

Sdf Capsule(Vec2 a, Vec2 b, float radius) {
    return [=](Vec2 p) {
        Vec2 pa = p - a, ba = b - a;
        float h = engine::Clamp01(Dot2(pa, ba) / std::max(Dot2(ba, ba), 1e-12f));
        return Len(pa - ba * h) - radius;
    };
}

Sdf Polygon(std::vector<Vec2> v) {
    return [v = std::move(v)](Vec2 p) {
        size_t n = v.size();
        float d = Dot2(p - v[0], p - v[0]), sign = 1;
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            Vec2 e = v[j] - v[i], w = p - v[i];
            Vec2 b = w - e * engine::Clamp01(Dot2(w, e) / std::max(Dot2(e, e), 1e-12f));
            d = std::min(d, Dot2(b, b));
            bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    };
}

Sdf Ring(Vec2 centre, float radius, float halfWidth) {
    return [=](Vec2 p) { return std::fabs(Len(p - centre) - radius) - halfWidth; };
}

Sdf Arc(Vec2 centre, float radius, float halfWidth, float a0, float a1) {
    Vec2 e0 = centre + Vec2{std::cos(a0), std::sin(a0)} * radius;
    Vec2 e1 = centre + Vec2{std::cos(a1), std::sin(a1)} * radius;
    return [=](Vec2 p) {
        Vec2 q = p - centre;
        float a = std::atan2(q.y, q.x);
        while (a < a0) a += 2 * engine::kPi;
        while (a > a0 + 2 * engine::kPi) a -= 2 * engine::kPi;
        if (a <= a1) return std::fabs(Len(q) - radius) - halfWidth;
        return std::min(Len(p - e0), Len(p - e1)) - halfWidth;
    };
}

Sdf Star(Vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> v;
    for (int i = 0; i < 2 * points; ++i) {
        float a = -engine::kPi / 2 + rotation + engine::kPi * i / points;
        float r = i % 2 ? inner : outer;
        v.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return Polygon(std::move(v));
}

Sdf Union(Sdf a, Sdf b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}
Sdf Intersect(Sdf a, Sdf b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}
Sdf Subtract(Sdf a, Sdf b) {
    return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}
Sdf Grow(Sdf a, float amount) {
    return [=](Vec2 p) { return a(p) - amount; };
}
Sdf Move(Sdf a, Vec2 offset) {
    return [=](Vec2 p) { return a(p - offset); };
}
Sdf MirrorX(Sdf a, float axis) {
    return [=](Vec2 p) { return a({2 * axis - p.x, p.y}); };
}

Paint Flat(Color c) {
    return [=](Vec2) { return c; };
}

Paint LinearGradient(Vec2 from, Color a, Vec2 to, Color b) {
    Vec2 d = to - from;
    float len2 = std::max(Dot2(d, d), 1e-12f);
    return [=](Vec2 p) { return MixColor(a, b, Dot2(p - from, d) / len2); };
}

Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer) {
    return [=](Vec2 p) { return MixColor(inner, outer, Len(p - centre) / radius); };
}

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
