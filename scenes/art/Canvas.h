#pragma once
// A small vector painter for the game's icons and panels: shapes are signed distance functions, filled with
// one pixel of anti-aliasing into a transparent RGBA image.
//
// Canvas units: the shorter side of the image is 1 unit, x runs right and y runs down, so a square icon
// spans (0, 0) at its top left to (1, 1) at its bottom right.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"

namespace scenes::art {

using engine::Color;
using engine::Vec2;

// A box that a shape keeps to: outside it, the shape's distance is at least the distance to the box, so a
// fill can leave every pixel well away from it alone. A shape whose distance is only an estimate, or that is
// given as a plain function, reaches everywhere.
struct Bounds {
    Vec2 min{}, max{};
    bool everywhere = true;

    static Bounds Everywhere() { return {}; }
    static Bounds Box(Vec2 lo, Vec2 hi) { return {lo, hi, false}; }
};

// The largest run of points a shape or paint is asked about at once.
constexpr int kMaxRun = 64;

// Signed distance to a shape's edge in canvas units: negative inside, positive outside. It answers for a run
// of points at a time, so that a fill calls through the wrapper once a run and does each shape's own
// arithmetic in a plain loop; any function of one point can be one.
class Sdf {
public:
    using Run = std::function<void(const Vec2* points, int count, float* out)>;

    template <class F,
              std::enable_if_t<std::is_invocable_r_v<float, const F&, Vec2> && !std::is_same_v<std::decay_t<F>, Sdf>,
                               int> = 0>
    Sdf(F perPoint, Bounds bounds = Bounds::Everywhere())
        : run_([f = std::move(perPoint)](const Vec2* p, int n, float* out) {
              for (int i = 0; i < n; ++i) out[i] = f(p[i]);
          }),
          bounds_(bounds) {}
    static Sdf FromRun(Run run, Bounds bounds);

    void operator()(const Vec2* points, int count, float* out) const { run_(points, count, out); }
    float operator()(Vec2 p) const;
    const Bounds& bounds() const { return bounds_; }

private:
    Sdf(Run run, Bounds bounds, int) : run_(std::move(run)), bounds_(bounds) {}
    Run run_;
    Bounds bounds_;
};

// Colour of a fill at a point; its alpha multiplies the fill's coverage. Asked about runs, as shapes are.
class Paint {
public:
    using Run = std::function<void(const Vec2* points, int count, Color* out)>;

    template <class F,
              std::enable_if_t<std::is_invocable_r_v<Color, const F&, Vec2> && !std::is_same_v<std::decay_t<F>, Paint>,
                               int> = 0>
    Paint(F perPoint)
        : run_([f = std::move(perPoint)](const Vec2* p, int n, Color* out) {
              for (int i = 0; i < n; ++i) out[i] = f(p[i]);
          }) {}
    static Paint FromRun(Run run);

    void operator()(const Vec2* points, int count, Color* out) const { run_(points, count, out); }

private:
    explicit Paint(Run run, int) : run_(std::move(run)) {}
    Run run_;
};

class Canvas {
public:
    Canvas(int width, int height);

    // Paints the shape's inside over what is there. `softness` widens the edge (in canvas units) for glows
    // and shadows; 0 gives a crisp one-pixel edge.
    void Fill(const Sdf& shape, const Paint& paint, float softness = 0);
    void Fill(const Sdf& shape, Color color, float softness = 0);

    float pixelSize() const { return 1.0f / scale_; }
    Vec2 extent() const { return {width_ / scale_, height_ / scale_}; }

    // Straight (not premultiplied) 8-bit alpha, rows top to bottom.
    engine::TexturePtr ToTexture(const std::string& name) const;
    // The same pixels into a texture of this canvas's size (one made to be painted when first drawn).
    void WriteTo(engine::Texture& texture) const;

private:
    int width_, height_;
    float scale_;                // pixels per canvas unit
    std::vector<Color> pixels_;  // premultiplied while painting
};

// Shapes.
Sdf Circle(Vec2 centre, float radius);
Sdf Ellipse(Vec2 centre, Vec2 radii);  // close to exact for the mild ellipses icons use
Sdf Rect(Vec2 centre, Vec2 half, float cornerRadius = 0);
Sdf Capsule(Vec2 a, Vec2 b, float radius);
Sdf Polygon(std::vector<Vec2> points);  // any simple polygon, either winding
Sdf Ring(Vec2 centre, float radius, float halfWidth);
// A stroke of half width `halfWidth` along a circle from angle a0 to a1 (radians, clockwise on screen since
// y runs down), with round ends.
Sdf Arc(Vec2 centre, float radius, float halfWidth, float a0, float a1);
Sdf Star(Vec2 centre, float outer, float inner, int points, float rotation = 0);

// Combinations.
Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);     // a without b
Sdf Grow(Sdf a, float amount);  // outline: the shape widened by `amount` (rounds convex corners)
Sdf Move(Sdf a, Vec2 offset);
Sdf MirrorX(Sdf a, float axis);  // reflected about the vertical line x = axis

// Paints.
Paint Flat(Color c);
Paint LinearGradient(Vec2 from, Color a, Vec2 to, Color b);
Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer);

// The house style of an icon part: a soft drop shadow, a darker outline, a vertical gradient from `top` (at
// y0) to `bottom` (at y1) and a glossy highlight over its upper part.
struct BadgeStyle {
    Color top, bottom, outline;
    float outlineWidth = 0.035f;
    bool shadow = true;
    bool gloss = true;
};
void Badge(Canvas& canvas, const Sdf& shape, float y0, float y1, const BadgeStyle& style);

}  // namespace scenes::art
