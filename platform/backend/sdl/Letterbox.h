#pragma once
// Where the game's portrait screen sits in the window: the largest rectangle of the game's aspect that fits,
// centred, with bars on the other sides. The game draws at that rectangle's size in output pixels, so it
// stays sharp on high-density displays where output pixels outnumber the window's points.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

struct Letterbox {
    static constexpr int kAspectWidth = 9, kAspectHeight = 16;

    int windowWidth = 0, windowHeight = 0;    // points: what mouse and touch events measure
    int outputWidth = 0, outputHeight = 0;    // pixels: what the renderer draws
    int x = 0, y = 0, width = 0, height = 0;  // the game's screen, output pixels

    static Letterbox Fit(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
        Letterbox b{windowWidth, windowHeight, outputWidth, outputHeight};
        if (int64_t(outputWidth) * kAspectHeight > int64_t(outputHeight) * kAspectWidth) {
            b.height = outputHeight;
            b.width = int(std::lround(double(outputHeight) * kAspectWidth / kAspectHeight));
        } else {
            b.width = outputWidth;
            b.height = int(std::lround(double(outputWidth) * kAspectHeight / kAspectWidth));
        }
        b.width = std::max(b.width, 1);
        b.height = std::max(b.height, 1);
        b.x = (outputWidth - b.width) / 2;
        b.y = (outputHeight - b.height) / 2;
        return b;
    }

    // A window point in the game's screen pixels (outside the screen when it lies on a bar).
    Vec2 FromWindow(float px, float py) const {
        float sx = windowWidth > 0 ? float(outputWidth) / float(windowWidth) : 1.0f;
        float sy = windowHeight > 0 ? float(outputHeight) / float(windowHeight) : 1.0f;
        return {px * sx - float(x), py * sy - float(y)};
    }
    bool Contains(Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < float(width) && p.y < float(height); }
};

}  // namespace engine
