#include "scenes/art/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "scenes/art/Canvas.h"
#include "scenes/art/IconPictures.h"

namespace scenes::art {

namespace {

using icons::Rgb;

void DrawTile(Canvas& c) {
    Sdf tile = Rect({0.5f, 0.5f}, {0.44f, 0.44f}, 0.16f);
    c.Fill(Move(tile, {0, 0.012f}), Rgb(0, 0, 0, 0.3f), 0.02f);
    c.Fill(tile, LinearGradient({0, 0.06f}, Rgb(0.5f, 0.8f, 1), {0, 0.94f}, Rgb(0.16f, 0.5f, 0.86f)));
    // The sea under the nest, so the egg stands somewhere.
    c.Fill(Intersect(tile, Rect({0.5f, 0.86f}, {0.5f, 0.1f})), Rgb(0.1f, 0.42f, 0.7f, 0.6f));
    c.Fill(Ellipse({0.5f, 0.8f}, {0.26f, 0.06f}), Rgb(0.55f, 0.34f, 0.16f));
}

// An egg: an ellipse that narrows toward its top. The distance is scaled by the smaller radius, which is
// close enough for the one-pixel edge the painter draws.
Sdf EggShape(Vec2 centre, Vec2 radii) {
    return [=](Vec2 p) {
        const float t = (p.y - centre.y) / radii.y;
        const float rx = radii.x * (1.0f + 0.2f * std::clamp(t, -1.0f, 1.0f));
        const float dx = (p.x - centre.x) / rx, dy = t;
        return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, radii.y);
    };
}

void DrawEgg(Canvas& c) {
    Sdf egg = EggShape({0.5f, 0.52f}, {0.2f, 0.28f});
    Badge(c, egg, 0.24f, 0.8f, {Rgb(1, 0.93f, 0.5f), Rgb(0.93f, 0.55f, 0.08f), Rgb(0.5f, 0.27f, 0.04f), 0.022f});
    // Spots of darker gold, as the gold egg wears them.
    const struct {
        Vec2 at;
        float r;
    } spots[] = {{{0.42f, 0.5f}, 0.035f}, {{0.57f, 0.44f}, 0.028f}, {{0.6f, 0.6f}, 0.04f},
                 {{0.45f, 0.66f}, 0.03f}, {{0.52f, 0.74f}, 0.022f}, {{0.36f, 0.6f}, 0.02f}};
    for (const auto& spot : spots) c.Fill(Intersect(egg, Circle(spot.at, spot.r)), Rgb(0.84f, 0.44f, 0.05f, 0.6f));
    // The first crack, zig-zagging down from the top.
    const Vec2 crack[] = {{0.47f, 0.25f}, {0.53f, 0.32f}, {0.47f, 0.38f}, {0.55f, 0.44f}};
    for (int i = 0; i + 1 < 4; ++i) c.Fill(Capsule(crack[i], crack[i + 1], 0.011f), Rgb(0.35f, 0.16f, 0.02f));
    c.Fill(Intersect(egg, Ellipse({0.42f, 0.38f}, {0.05f, 0.09f})), Rgb(1, 1, 1, 0.35f));
}

}  // namespace

engine::TexturePtr MakeAppIcon(int size) {
    Canvas c(size, size);
    DrawTile(c);
    DrawEgg(c);
    icons::DrawTwinkle(c, {0.76f, 0.24f}, 0.07f);
    return c.ToTexture("dragonegg");
}

}  // namespace scenes::art
