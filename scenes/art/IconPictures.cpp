/*
 * Paints nine of the icons by laying filled shapes over one another on a unit square whose y axis
 * points down. A shape is a distance function that is joined, cut, moved or grown before it is
 * filled. Later calls cover earlier ones, so the order of calls within a drawing is its depth
 * order. Nothing is kept between calls: apart from the constant colours, a drawing touches only
 * the canvas it is given. The recipe table in Icons.cpp picks which one runs, and that file also
 * defines Rgb, DrawCoin and DrawTwinkle used here.
 */
#include "scenes/art/IconPictures.h"

#include <cmath>

namespace scenes::art::icons {

namespace {

using engine::kPi;

// Each palette has a light tone, a dark tone and an ink for outlines. Rgb is defined in another
// source file but works from its arguments alone, so these constants do not depend on which file
// is initialised first.
const Color kWoodLight = Rgb(0.82f, 0.52f, 0.25f), kWoodDark = Rgb(0.56f, 0.3f, 0.12f),
            kWoodInk = Rgb(0.3f, 0.14f, 0.05f);
const Color kGoldLight = Rgb(1, 0.9f, 0.4f), kGoldDark = Rgb(0.95f, 0.6f, 0.1f), kGoldInk = Rgb(0.55f, 0.3f, 0.04f);
const Color kRedLight = Rgb(1, 0.42f, 0.38f), kRedDark = Rgb(0.82f, 0.12f, 0.14f), kRedInk = Rgb(0.42f, 0.05f, 0.07f);

// Half-planes for cutting shapes with Intersect. A distance is negative inside, and y grows
// downwards, so Below(0.3) holds the points with p.y > 0.3, the lower part of the picture.
Sdf Below(float y) {
    return [=](Vec2 p) { return y - p.y; };
}
Sdf Above(float y) {
    return [=](Vec2 p) { return p.y - y; };
}

}  // namespace

void DrawTapPower(Canvas& c) {
    Badge(c, Grow(Star({0.5f, 0.45f}, 0.42f, 0.3f, 12), 0.01f), 0.05f, 0.85f,
          {Rgb(1, 0.95f, 0.45f), Rgb(1, 0.6f, 0.12f), Rgb(0.62f, 0.3f, 0.04f)});
    Color skin = Rgb(1, 0.84f, 0.68f), skinShade = Rgb(0.95f, 0.66f, 0.48f), skinInk = Rgb(0.5f, 0.26f, 0.16f);
    // Palm, raised finger and knuckles are joined into one shape before painting, so the ink runs
    // round the whole hand and not between its parts.
    Sdf fist = Union(Rect({0.53f, 0.66f}, {0.15f, 0.12f}, 0.07f), Capsule({0.45f, 0.26f}, {0.45f, 0.6f}, 0.065f));
    for (Vec2 k : {Vec2{0.55f, 0.55f}, Vec2{0.63f, 0.57f}}) fist = Union(fist, Circle(k, 0.055f));
    Badge(c, fist, 0.2f, 0.8f, {skin, skinShade, skinInk, 0.03f, true, false});
    for (float y : {0.64f, 0.71f}) c.Fill(Capsule({0.52f, y}, {0.64f, y}, 0.012f), Rgb(0.7f, 0.42f, 0.3f, 0.8f));
    // The thumb is painted on its own after the fist, so that its ink edge shows against the palm.
    // The cuff follows and covers the bottom of the hand.
    Sdf thumb = Capsule({0.36f, 0.7f}, {0.47f, 0.62f}, 0.048f);
    Badge(c, thumb, 0.58f, 0.75f, {skin, skinShade, skinInk, 0.025f, false, false});
    Badge(c, Rect({0.53f, 0.84f}, {0.15f, 0.055f}, 0.025f), 0.78f, 0.9f,
          {Rgb(0.45f, 0.7f, 1), Rgb(0.2f, 0.45f, 0.9f), Rgb(0.08f, 0.18f, 0.45f), 0.03f, false, false});
    // Negative angles point upwards here, so the three dashes fan out above the fingertip. The
    // middle one, at about -pi/2, runs from (0.45, 0.13) to (0.45, 0.06).
    for (float a : {-2.4f, -1.57f, -0.74f}) {
        Vec2 dir{std::cos(a), std::sin(a)}, tip{0.45f, 0.2f};
        Sdf dash = Capsule(tip + dir * 0.07f, tip + dir * 0.14f, 0.022f);
        c.Fill(Grow(dash, 0.02f), skinInk);
        c.Fill(dash, Rgb(1, 1, 1));
    }
}

void DrawShop(Canvas& c) {
    Badge(c, Rect({0.5f, 0.62f}, {0.3f, 0.22f}, 0.03f), 0.4f, 0.84f,
          {Rgb(1, 0.96f, 0.85f), Rgb(0.95f, 0.82f, 0.6f), kWoodInk, 0.035f, true, false});
    Badge(c, Rect({0.62f, 0.7f}, {0.09f, 0.14f}, 0.03f), 0.56f, 0.84f,
          {kWoodLight, kWoodDark, kWoodInk, 0.025f, false});
    c.Fill(Circle({0.68f, 0.71f}, 0.018f), kGoldLight);
    Sdf window = Rect({0.34f, 0.63f}, {0.09f, 0.08f}, 0.02f);
    Badge(c, window, 0.55f, 0.71f, {Rgb(0.78f, 0.95f, 1), Rgb(0.45f, 0.72f, 0.95f), kWoodInk, 0.025f, false});
    // Cutting the glazing bars with the window keeps them inside its rounded frame.
    c.Fill(Intersect(window, Union(Rect({0.34f, 0.63f}, {0.09f, 0.01f}), Rect({0.34f, 0.63f}, {0.01f, 0.08f}))),
           Rgb(1, 1, 1));
    // The awning needs a colour that changes from point to point, so its shadow, ink rim and body
    // are filled one by one, in that order, where other parts use Badge. The six circles along the
    // lower edge make the scallops.
    Sdf awning = Rect({0.5f, 0.3f}, {0.37f, 0.09f}, 0.03f);
    for (int i = 0; i < 6; ++i) awning = Union(awning, Circle({0.19f + 0.124f * i, 0.39f}, 0.062f));
    c.Fill(Move(Grow(awning, 0.035f), {0, 0.03f}), Color{0, 0, 0, 0.28f}, 0.025f);
    c.Fill(Grow(awning, 0.035f), kRedInk);
    c.Fill(awning, [](Vec2 p) {
        // Stripes are 0.124 wide, the same as the spacing of the scallops. At the left edge, x =
        // 0.13, the index is floor(0.5) = 0, red; at the right edge, x = 0.87, it is floor(6.47) =
        // 6, red again. Changing the width or the number of scallops means changing both places.
        bool red = int(std::floor((p.x - 0.13f) / 0.124f + 0.5f)) % 2 == 0;
        Color base = red ? Rgb(0.95f, 0.25f, 0.25f) : Rgb(1, 0.97f, 0.93f);
        // Full brightness down to y = 0.22, then darker: at the tips of the scallops, y = 0.452,
        // the factor is about 0.77.
        float shade = 1.0f - 0.25f * engine::Clamp01((p.y - 0.22f) / 0.25f);
        return Color{base.r * shade, base.g * shade, base.b * shade, 1};
    });
    c.Fill(Intersect(awning, Above(0.3f)), Rgb(1, 1, 1, 0.25f));
}

void DrawCollector(Canvas& c) {
    Badge(c, Rect({0.5f, 0.65f}, {0.33f, 0.18f}, 0.04f), 0.47f, 0.83f, {kWoodLight, kWoodDark, kWoodInk});
    // Only the upper half of the ellipse is kept, and the flat strip under it gives the lid a
    // straight rim that overlaps the chest body.
    Sdf lid =
        Union(Intersect(Ellipse({0.5f, 0.44f}, {0.33f, 0.17f}), Above(0.44f)), Rect({0.5f, 0.45f}, {0.33f, 0.04f}));
    Badge(c, lid, 0.27f, 0.49f, {Rgb(0.9f, 0.6f, 0.3f), kWoodDark, kWoodInk, 0.035f, false, true});
    for (float x : {0.3f, 0.7f}) {
        // The band is a vertical slice of lid and body together, so it follows the curve of the
        // lid. The body rectangle repeats the one painted first; change both together.
        Sdf band = Intersect(Union(lid, Rect({0.5f, 0.65f}, {0.33f, 0.18f}, 0.04f)), Rect({x, 0.55f}, {0.035f, 0.4f}));
        Badge(c, band, 0.27f, 0.83f, {kGoldLight, kGoldDark, kGoldInk, 0.02f, false, false});
    }
    Badge(c, Rect({0.5f, 0.51f}, {0.075f, 0.085f}, 0.025f), 0.43f, 0.6f,
          {kGoldLight, kGoldDark, kGoldInk, 0.025f, false});
    c.Fill(Union(Circle({0.5f, 0.5f}, 0.022f), Polygon({{0.49f, 0.5f}, {0.51f, 0.5f}, {0.52f, 0.56f}, {0.48f, 0.56f}})),
           kWoodInk);
    DrawCoin(c, {0.2f, 0.8f}, 0.12f, true);
    DrawCoin(c, {0.82f, 0.82f}, 0.1f, true);
    DrawTwinkle(c, {0.78f, 0.18f}, 0.09f);
    DrawTwinkle(c, {0.2f, 0.28f}, 0.06f);
}

void DrawTime(Canvas& c) {
    // Bells and feet come first because the clock body painted next covers their inner ends.
    for (float side : {-1.0f, 1.0f}) {
        Vec2 bell{0.5f + side * 0.24f, 0.2f};
        Badge(c, Circle(bell, 0.1f), 0.1f, 0.3f, {kRedLight, kRedDark, kRedInk});
        c.Fill(Grow(Capsule({0.5f + side * 0.2f, 0.8f}, {0.5f + side * 0.28f, 0.9f}, 0.025f), 0.03f), kRedInk);
    }
    Vec2 o{0.5f, 0.55f};
    Badge(c, Circle(o, 0.33f), 0.22f, 0.88f, {kRedLight, kRedDark, kRedInk});
    c.Fill(Circle(o, 0.255f), RadialGradient({o.x - 0.05f, o.y - 0.08f}, 0.32f, Rgb(1, 1, 1), Rgb(0.92f, 0.9f, 0.86f)));
    Color ink = Rgb(0.22f, 0.16f, 0.2f);
    // Ticks stand 30 degrees apart. Every third one, at 12, 3, 6 and 9 o'clock, starts nearer the
    // centre and is thicker; all end at radius 0.22, inside the dial's 0.255.
    for (int i = 0; i < 12; ++i) {
        float a = 2 * kPi * i / 12;
        Vec2 d{std::cos(a), std::sin(a)};
        bool major = i % 3 == 0;
        c.Fill(Capsule(o + d * (major ? 0.17f : 0.195f), o + d * 0.22f, major ? 0.016f : 0.01f), ink);
    }
    c.Fill(Capsule(o, {o.x, o.y - 0.17f}, 0.02f), ink);
    c.Fill(Capsule(o, {o.x + 0.12f, o.y + 0.04f}, 0.026f), ink);
    c.Fill(Circle(o, 0.035f), kRedDark);
}

void DrawCapacity(Canvas& c) {
    Sdf jar = Rect({0.5f, 0.58f}, {0.27f, 0.29f}, 0.12f);
    Color glassInk = Rgb(0.16f, 0.3f, 0.45f);
    c.Fill(Move(Grow(jar, 0.035f), {0, 0.03f}), Color{0, 0, 0, 0.25f}, 0.025f);
    c.Fill(Grow(jar, 0.035f), glassInk);
    c.Fill(jar, LinearGradient({0, 0.3f}, Rgb(0.86f, 0.95f, 1), {0, 0.87f}, Rgb(0.62f, 0.8f, 0.92f)));
    // Shrinking the jar by 0.025 gives the space the coins are clipped to, so a strip of glass
    // stays visible between them and the outline.
    Sdf inside = Grow(jar, -0.025f);
    const Vec2 coins[] = {{0.36f, 0.75f}, {0.58f, 0.77f}, {0.47f, 0.64f},
                          {0.67f, 0.62f}, {0.33f, 0.55f}, {0.56f, 0.5f}};
    // Coins are painted in list order, so the upper ones, listed later, lie over the lower ones.
    // The ink disc is 0.015 larger than the coin and shows as its rim.
    for (Vec2 p : coins) {
        Sdf coin = Intersect(Circle(p, 0.1f), inside);
        c.Fill(Intersect(Circle(p, 0.115f), inside), kGoldInk);
        c.Fill(coin, LinearGradient({0, p.y - 0.1f}, kGoldLight, {0, p.y + 0.1f}, kGoldDark));
        c.Fill(Intersect(Ring(p, 0.065f, 0.008f), inside), Rgb(0.8f, 0.48f, 0.05f, 0.8f));
    }
    // The highlights come after the coins so that the glass seems to lie in front of them.
    c.Fill(Capsule({0.31f, 0.42f}, {0.31f, 0.7f}, 0.024f), Rgb(1, 1, 1, 0.6f));
    c.Fill(Capsule({0.38f, 0.36f}, {0.45f, 0.36f}, 0.016f), Rgb(1, 1, 1, 0.5f));
    Badge(c, Rect({0.5f, 0.24f}, {0.22f, 0.065f}, 0.03f), 0.17f, 0.31f, {kRedLight, kRedDark, kRedInk, 0.035f, false});
}

void DrawVideo(Canvas& c) {
    Sdf film = Rect({0.5f, 0.5f}, {0.37f, 0.27f}, 0.07f);
    Badge(c, film, 0.23f, 0.77f, {Rgb(0.68f, 0.48f, 1), Rgb(0.4f, 0.22f, 0.82f), Rgb(0.18f, 0.08f, 0.4f)});
    for (int i = 0; i < 5; ++i)
        for (float y : {0.3f, 0.7f})
            c.Fill(Rect({0.24f + 0.13f * i, y}, {0.035f, 0.026f}, 0.012f), Rgb(1, 1, 1, 0.85f));
    Sdf play = Grow(Polygon({{0.44f, 0.4f}, {0.44f, 0.6f}, {0.6f, 0.5f}}), 0.025f);
    c.Fill(Move(play, {0, 0.015f}), Rgb(0.15f, 0.05f, 0.35f, 0.5f), 0.01f);
    c.Fill(play, Rgb(1, 1, 1));
}

void DrawCandyCane(Canvas& c) {
    const Vec2 hook{0.56f, 0.34f};
    // Angles grow clockwise on the picture because y points down. The arc starts at pi, left of
    // the hook's centre where the stem ends, passes over the top and stops 0.45 radians beyond the
    // right-hand side.
    const float r = 0.14f, half = 0.065f, bottom = 0.88f, a1 = 2 * kPi + 0.45f;
    Sdf cane = Union(Capsule({hook.x - r, bottom}, {hook.x - r, hook.y}, half), Arc(hook, r, half, kPi, a1));
    Paint stripes = [=](Vec2 p) {
        float along, across;
        if (p.y >= hook.y) {
            // Distance along the cane is counted from the foot. The stem gives 0.88 - 0.34 = 0.54
            // at its upper end, and the arc goes on from that value.
            along = bottom - p.y;
            across = p.x - (hook.x - r);
        } else {
            float a = std::atan2(p.y - hook.y, p.x - hook.x);
            // Above the hook's centre atan2 gives angles between -pi and 0. Adding a full turn
            // puts them between pi and 2 pi, so the arc length grows from 0: the top of the hook,
            // at 3 pi / 2, lies 0.54 + 0.22 = 0.76 along.
            if (a < 0) a += 2 * kPi;
            along = (bottom - hook.y) + (a - kPi) * r;
            across = std::hypot(p.x - hook.x, p.y - hook.y) - r;
        }
        // One red and one white stripe together take 0.1 of length, and the share of `across`
        // makes them slant. On the centre line at 0.54 the phase is 5.4, whose fraction 0.4 is
        // red.
        float phase = (along + 0.9f * across) / 0.1f;
        bool red = phase - std::floor(phase) < 0.5f;
        Color base = red ? Rgb(0.9f, 0.1f, 0.14f) : Rgb(1, 0.98f, 0.96f);
        // Darkens towards both edges to look round and adds a lighter strip on one side. The
        // factor can reach about 1.07, which is why the channels are capped at 1 below.
        float t = engine::Clamp(across / half, -1.0f, 1.0f), light = 1.0f - 0.28f * t * t + 0.1f * (t < -0.3f ? 1 : 0);
        return Color{std::fmin(1.0f, base.r * light), std::fmin(1.0f, base.g * light), std::fmin(1.0f, base.b * light),
                     1};
    };
    c.Fill(Move(Grow(cane, 0.035f), {0, 0.03f}), Color{0, 0, 0, 0.28f}, 0.025f);
    c.Fill(Grow(cane, 0.035f), kRedInk);
    c.Fill(cane, stripes);
    DrawTwinkle(c, {0.24f, 0.2f}, 0.08f);
}

void DrawLeaderboard(Canvas& c) {
    // Bowl, handles, stem and foot become one shape, so a single outline runs round the cup. The
    // bowl is a flat-topped box joined to the lower half of a circle, and the handles are half
    // rings open towards it.
    Sdf bowl = Union(Rect({0.5f, 0.25f}, {0.22f, 0.08f}, 0.02f), Intersect(Circle({0.5f, 0.3f}, 0.22f), Below(0.3f)));
    Sdf handles = Union(Arc({0.28f, 0.33f}, 0.085f, 0.028f, kPi / 2, 3 * kPi / 2),
                        Arc({0.72f, 0.33f}, 0.085f, 0.028f, -kPi / 2, kPi / 2));
    Sdf cup = Union(Union(bowl, handles), Rect({0.5f, 0.6f}, {0.05f, 0.1f}));
    Badge(c, Union(cup, Rect({0.5f, 0.72f}, {0.17f, 0.05f}, 0.02f)), 0.17f, 0.77f, {kGoldLight, kGoldDark, kGoldInk});
    Badge(c, Rect({0.5f, 0.83f}, {0.25f, 0.06f}, 0.025f), 0.77f, 0.89f,
          {kWoodLight, kWoodDark, kWoodInk, 0.035f, true});
    c.Fill(Grow(Star({0.5f, 0.33f}, 0.1f, 0.045f, 5), 0.01f), Rgb(1, 0.98f, 0.8f));
    DrawTwinkle(c, {0.8f, 0.14f}, 0.08f);
}

void DrawGift(Canvas& c) {
    Badge(c, Rect({0.5f, 0.66f}, {0.28f, 0.2f}, 0.03f), 0.46f, 0.86f, {kRedLight, kRedDark, kRedInk});
    Badge(c, Rect({0.5f, 0.43f}, {0.33f, 0.075f}, 0.03f), 0.35f, 0.5f,
          {Rgb(1, 0.5f, 0.45f), kRedDark, kRedInk, 0.035f, false});
    // One ribbon shape spans box and lid, and is painted after both so that it crosses their seam.
    Sdf ribbon = Union(Rect({0.5f, 0.65f}, {0.06f, 0.215f}), Rect({0.5f, 0.43f}, {0.06f, 0.075f}));
    Badge(c, ribbon, 0.35f, 0.86f, {kGoldLight, kGoldDark, kGoldInk, 0.02f, false, false});
    for (float side : {-1.0f, 1.0f}) {
        Vec2 loop{0.5f + side * 0.12f, 0.27f};
        // The hole sits 0.01 further out than the loop, which leaves the bow thinner at its outer
        // end. The knot comes last and hides where the loops meet.
        Sdf bow = Subtract(Ellipse(loop, {0.1f, 0.075f}), Ellipse({loop.x + side * 0.01f, loop.y}, {0.045f, 0.03f}));
        Badge(c, bow, 0.19f, 0.35f, {kGoldLight, kGoldDark, kGoldInk, 0.025f, false, false});
    }
    Badge(c, Circle({0.5f, 0.31f}, 0.05f), 0.26f, 0.36f, {kGoldLight, kGoldDark, kGoldInk, 0.025f, false, false});
}

}  // namespace scenes::art::icons
