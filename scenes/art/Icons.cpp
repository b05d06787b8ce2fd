/*
 * Turns an icon kind into a texture by running its drawing from the recipe table on a fresh
 * canvas, and makes panels and a sparkle from canvases too. IconWhenDrawn keeps one texture per
 * kind and size behind a mutex, and MakeIcon uses the same store but has the texture painted at
 * once. PaintIcon and the panel functions bypass that store and make a new texture on each call.
 * The drawings at the top include the coin, gem and twinkle that several pictures share.
 */
#include "scenes/art/Icons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "scenes/art/IconPictures.h"

namespace scenes::art {

namespace icons {

using engine::kPi;

Color Rgb(float r, float g, float b, float a) { return {r, g, b, a}; }

// Every length is a multiple of r, so the same coin serves as a whole icon at 0.38 and as a small
// extra at 0.1.
void DrawCoin(Canvas& c, Vec2 o, float r, bool shadow) {
    BadgeStyle style{Rgb(1, 0.9f, 0.4f), Rgb(0.95f, 0.58f, 0.08f), Rgb(0.56f, 0.3f, 0.04f), r * 0.1f, shadow, false};
    Badge(c, Circle(o, r), o.y - r, o.y + r, style);
    c.Fill(Ring(o, r * 0.76f, r * 0.05f), Rgb(0.8f, 0.48f, 0.04f, 0.85f));
    Sdf star = Grow(Star(o, r * 0.4f, r * 0.18f, 5), r * 0.04f);
    // A darker copy of the star, moved down by 0.07 r, goes under the light one and makes it look
    // raised.
    c.Fill(Move(star, {0, r * 0.07f}), Rgb(0.72f, 0.4f, 0.02f, 0.9f));
    c.Fill(star, LinearGradient({0, o.y - r * 0.45f}, Rgb(1, 0.98f, 0.75f), {0, o.y + r * 0.4f}, Rgb(1, 0.8f, 0.3f)));
    // The ellipse is cut with a circle of 0.9 r so that the shine does not spill over the coin's
    // edge.
    Sdf shine = Intersect(Circle(o, r * 0.9f), Ellipse({o.x - r * 0.2f, o.y - r * 0.55f}, {r * 0.62f, r * 0.32f}));
    c.Fill(shine, Rgb(1, 1, 1, 0.3f));
}

// Corner points are given relative to the centre and scaled by s; with s = 1 and the centre at
// (0.5, 0.48) the lowest point is (0.5, 0.86). The six facets share their corner variables, so
// they meet without gaps when a corner is moved. The body beneath is grown slightly and shows as a
// thin edge around them.
void DrawGem(Canvas& c, Vec2 o, float s) {
    auto at = [&](float x, float y) { return Vec2{o.x + x * s, o.y + y * s}; };
    Vec2 tl = at(-0.17f, -0.22f), tr = at(0.17f, -0.22f), gr = at(0.36f, -0.05f), gl = at(-0.36f, -0.05f);
    Vec2 culet = at(0, 0.38f), ml = at(-0.11f, -0.05f), mr = at(0.11f, -0.05f);
    Sdf gem = Grow(Polygon({tl, tr, gr, culet, gl}), 0.012f * s);
    Badge(c, gem, tl.y, culet.y,
          {Rgb(0.6f, 0.9f, 1), Rgb(0.2f, 0.5f, 0.95f), Rgb(0.08f, 0.2f, 0.5f), 0.035f * s, true, false});
    c.Fill(Polygon({tl, tr, mr, ml}), Rgb(0.82f, 0.97f, 1));
    c.Fill(Polygon({tl, ml, gl}), Rgb(0.58f, 0.86f, 1));
    c.Fill(Polygon({tr, gr, mr}), Rgb(0.38f, 0.72f, 0.99f));
    c.Fill(Polygon({gl, ml, culet}), Rgb(0.42f, 0.76f, 1));
    c.Fill(Polygon({ml, mr, culet}), Rgb(0.27f, 0.62f, 0.98f));
    c.Fill(Polygon({mr, gr, culet}), Rgb(0.16f, 0.42f, 0.88f));
    c.Fill(Polygon({at(-0.13f, -0.18f), at(-0.02f, -0.18f), at(-0.2f, -0.07f), at(-0.28f, -0.07f)}),
           Rgb(1, 1, 1, 0.55f));
}

// A faint disc makes the glow, and the star over it has an inner radius of only 0.22 r, which
// gives four thin points.
void DrawTwinkle(Canvas& c, Vec2 o, float r) {
    c.Fill(Circle(o, r * 0.35f), Rgb(1, 1, 1, 0.55f), r * 0.5f);
    c.Fill(Star(o, r, r * 0.22f, 4), Rgb(1, 1, 0.92f));
}

void DrawCoinIcon(Canvas& c) {
    DrawCoin(c, {0.49f, 0.5f}, 0.38f, true);
    DrawTwinkle(c, {0.8f, 0.2f}, 0.1f);
}

void DrawDiamondIcon(Canvas& c) {
    DrawGem(c, {0.5f, 0.48f}, 1.0f);
    DrawTwinkle(c, {0.25f, 0.22f}, 0.1f);
}

void DrawArrow(Canvas& c, bool right) {
    Sdf arrow = Grow(Polygon({{0.2f, 0.41f},
                              {0.48f, 0.41f},
                              {0.48f, 0.24f},
                              {0.8f, 0.5f},
                              {0.48f, 0.76f},
                              {0.48f, 0.59f},
                              {0.2f, 0.59f}}),
                     0.035f);
    // The arrow spans x = 0.2 to 0.8, so mirroring it about 0.5 keeps it in the same place and
    // only moves the tip from 0.8 to 0.2.
    if (!right) arrow = MirrorX(arrow, 0.5f);
    Badge(c, arrow, 0.2f, 0.8f, {Rgb(1, 0.88f, 0.3f), Rgb(1, 0.55f, 0.1f), Rgb(0.55f, 0.25f, 0.04f)});
}

void DrawClose(Canvas& c) {
    Badge(c, Circle({0.5f, 0.49f}, 0.36f), 0.13f, 0.85f,
          {Rgb(1, 0.45f, 0.4f), Rgb(0.85f, 0.12f, 0.14f), Rgb(0.45f, 0.05f, 0.06f)});
    Sdf cross = Union(Capsule({0.36f, 0.35f}, {0.64f, 0.63f}, 0.055f), Capsule({0.64f, 0.35f}, {0.36f, 0.63f}, 0.055f));
    c.Fill(Move(Grow(cross, 0.025f), {0, 0.015f}), Rgb(0.45f, 0.05f, 0.06f, 0.7f));
    c.Fill(cross, Rgb(1, 1, 1));
}

void DrawSound(Canvas& c, bool on) {
    Color light = Rgb(1, 1, 1), shade = Rgb(0.8f, 0.87f, 0.96f), ink = Rgb(0.14f, 0.24f, 0.45f);
    Sdf speaker = Grow(
        Polygon({{0.18f, 0.4f}, {0.31f, 0.4f}, {0.49f, 0.24f}, {0.49f, 0.76f}, {0.31f, 0.6f}, {0.18f, 0.6f}}), 0.03f);
    Badge(c, speaker, 0.24f, 0.76f, {light, shade, ink});
    if (on) {
        // The waves are arcs of about 49 degrees to either side of the rightward direction, both
        // centred at the middle of the icon.
        for (float r : {0.14f, 0.27f}) {
            Sdf wave = Arc({0.5f, 0.5f}, r, 0.035f, -0.85f, 0.85f);
            Badge(c, wave, 0.5f - r, 0.5f + r, {light, shade, ink, 0.035f, true, false});
        }
        return;
    }
    // Reached only when the sound is off; the cross takes the place of the waves to the right of
    // the speaker.
    Sdf cross = Union(Capsule({0.6f, 0.38f}, {0.82f, 0.62f}, 0.045f), Capsule({0.82f, 0.38f}, {0.6f, 0.62f}, 0.045f));
    Badge(c, cross, 0.35f, 0.65f,
          {Rgb(1, 0.45f, 0.4f), Rgb(0.88f, 0.12f, 0.14f), Rgb(0.45f, 0.05f, 0.06f), 0.035f, true, false});
}

}  // namespace icons

namespace {

// `draw` is a plain function pointer. A drawing that needs an extra argument is wrapped in a
// lambda without captures, since one with captures would not convert.
struct IconRecipe {
    IconKind kind;
    const char* name;
    void (*draw)(Canvas&);
};

// Rows are found by kind, so their order does not matter. A new IconKind needs a row here, or it
// gets an untouched canvas and the name "icon".
const IconRecipe kRecipes[] = {
    {IconKind::Coin, "coin", icons::DrawCoinIcon},
    {IconKind::Diamond, "diamond", icons::DrawDiamondIcon},
    {IconKind::TapPower, "tapPower", icons::DrawTapPower},
    {IconKind::SoundOn, "soundOn", [](Canvas& c) { icons::DrawSound(c, true); }},
    {IconKind::SoundOff, "soundOff", [](Canvas& c) { icons::DrawSound(c, false); }},
    {IconKind::Shop, "shop", icons::DrawShop},
    {IconKind::Collector, "collector", icons::DrawCollector},
    {IconKind::ArrowLeft, "arrowLeft", [](Canvas& c) { icons::DrawArrow(c, false); }},
    {IconKind::ArrowRight, "arrowRight", [](Canvas& c) { icons::DrawArrow(c, true); }},
    {IconKind::Time, "time", icons::DrawTime},
    {IconKind::Capacity, "capacity", icons::DrawCapacity},
    {IconKind::Video, "video", icons::DrawVideo},
    {IconKind::CandyCane, "candyCane", icons::DrawCandyCane},
    {IconKind::Leaderboard, "leaderboard", icons::DrawLeaderboard},
    {IconKind::Close, "close", icons::DrawClose},
    {IconKind::Gift, "gift", icons::DrawGift},
};

// Returns a pointer into the constant table, which stays valid for the whole run, or null for a
// kind without a row; both callers check for that.
const IconRecipe* RecipeFor(IconKind kind) {
    for (const IconRecipe& r : kRecipes)
        if (r.kind == kind) return &r;
    return nullptr;
}

}  // namespace

const char* IconName(IconKind kind) {
    const IconRecipe* r = RecipeFor(kind);
    return r ? r->name : "icon";
}

namespace {

Canvas IconCanvas(IconKind kind, int size) {
    Canvas c(size, size);
    if (const IconRecipe* r = RecipeFor(kind)) r->draw(c);
    return c;
}

Canvas PanelCanvas(int width, int height, const PanelStyle& style) {
    Canvas c(width, height);
    // The shorter side counts as one unit: in a 200 by 100 panel a pixel is 0.01, so a corner
    // radius of 20 pixels becomes 0.2. The inner max avoids dividing by zero for an empty size.
    float unit = 1.0f / std::max(1, std::min(width, height));  // canvas units per pixel
    Vec2 e = c.extent(), centre = e * 0.5f;
    // Leaves one pixel free on each side of the panel.
    Vec2 half = centre - Vec2{unit, unit};
    // The radius is held to half the shorter side and the border to the radius. A style with
    // square corners therefore shows no border, because the inner area then covers the outer one.
    float radius = std::min(style.cornerRadius * unit, std::min(half.x, half.y));
    float border = std::min(style.borderWidth * unit, radius);
    c.Fill(Rect(centre, half, radius), style.border);
    Vec2 inner = half - Vec2{border, border};
    // Taking the border off the radius keeps the two outlines concentric, so the border is equally
    // wide round the corners.
    float innerRadius = std::max(radius - border, unit);
    c.Fill(Rect(centre, inner, innerRadius),
           LinearGradient({0, centre.y - inner.y}, style.top, {0, centre.y + inner.y}, style.bottom));
    // The highlight runs just under the top edge and stops short of the rounded corners. In a 200
    // by 100 panel with radius 20 and border 4 it lies at y = 0.05 + 0.08 = 0.13, from x = 0.21 to
    // 1.79. If the corners leave no straight part, it is left out.
    float y = centre.y - inner.y + std::max(innerRadius * 0.5f, 2 * unit);
    float x0 = centre.x - inner.x + innerRadius, x1 = centre.x + inner.x - innerRadius;
    if (x1 > x0) c.Fill(Capsule({x0, y}, {x1, y}, 1.5f * unit), Color{1, 1, 1, 0.55f});
    return c;
}

}  // namespace

engine::TexturePtr PaintIcon(IconKind kind, int size) { return IconCanvas(kind, size).ToTexture(IconName(kind)); }

engine::TexturePtr IconWhenDrawn(IconKind kind, int size) {
    // A texture never changes once painted, so each kind and size is made once a process: the main scene
    // shows the diamond twice, and every scene built again (tests, benchmarks) would paint it anew.
    static std::mutex mutex;
    static std::map<std::pair<IconKind, int>, engine::TexturePtr> made;
    // Held until return, so two threads asking for the same icon cannot both create it.
    std::lock_guard lock(mutex);
    // The lookup adds an empty pointer for a new key, and the reference lets the code below fill
    // that slot in place. Entries are not removed, so an icon stays alive until the process ends.
    engine::TexturePtr& icon = made[{kind, size}];
    // The callback holds kind and size by value because it may run after this function has
    // returned.
    if (!icon)
        icon = engine::Texture::WhenDrawn(IconName(kind), size, size,
                                          [kind, size](engine::Texture& t) { IconCanvas(kind, size).WriteTo(t); });
    return icon;
}

// Returns the same shared texture as IconWhenDrawn. The lock is already released when Paint runs,
// so painting does not hold up requests for other icons.
engine::TexturePtr MakeIcon(IconKind kind, int size) {
    engine::TexturePtr icon = IconWhenDrawn(kind, size);
    icon->Paint();
    return icon;
}

engine::TexturePtr MakePanel(int width, int height, const PanelStyle& style) {
    return PanelCanvas(width, height, style).ToTexture("panel");
}

// The style is copied into the callback, as the caller's object may be gone when the panel is
// painted. The canvas is built with the same width and height as the texture it is written to.
engine::TexturePtr PanelWhenDrawn(int width, int height, const PanelStyle& style) {
    return engine::Texture::WhenDrawn("panel", width, height, [width, height, style](engine::Texture& t) {
        PanelCanvas(width, height, style).WriteTo(t);
    });
}

engine::TexturePtr MakeSparkle(int size) {
    Canvas c(size, size);
    Vec2 o{0.5f, 0.5f};
    c.Fill(Circle(o, 0.04f), Color{1, 1, 1, 0.5f}, 0.32f);
    c.Fill(Star(o, 0.47f, 0.06f, 4), Color{1, 1, 1, 1}, 0.01f);
    // Turned by 45 degrees and about half as long, the second star puts short rays between the
    // four long ones.
    c.Fill(Star(o, 0.24f, 0.05f, 4, engine::kPi / 4), Color{1, 1, 1, 0.85f}, 0.01f);
    return c.ToTexture("sparkle");
}

}  // namespace scenes::art
