#pragma once
// One frame as the back end draws it: screen-space triangles (the 3D scene already projected, sorted back
// to front and shaded; UI images and panels; particles) and text runs, in drawing order. Building this is
// the engine's job and is tested headless; the SDL back end only rasterises it.
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"

namespace engine {

struct DrawVertex {
    Vec2 position;  // screen pixels, origin top left
    Color color;    // multiplied with the texture when there is one
    Vec2 uv;        // texture coordinates 0..1
};

struct DrawTriangles {
    // Empty: plain colour. A picture painted on first use is named here unpainted: the back end paints it when
    // it needs the pixels (to upload them), and may have it give them back afterwards.
    TexturePtr texture;
    bool world = false;  // the 3D scene's meshes (a front end may treat their motion apart from the interface's)
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // three per triangle
    // Part of the still backdrop: meshes that do not move, lying behind all that does. Such batches come
    // first in a list; a back end may keep them drawn (over the clear colour) and, while they stay exactly
    // the same from frame to frame, copy that layer in instead of drawing them again.
    bool still = false;
    // The rest of the batch the still one was cut from. The two are drawn as the one batch they were (one
    // blend mode for both, opaque only when every triangle of both is).
    bool afterStill = false;
    // Below this screen line nothing of the batch shows, as what is drawn after it covers it there: a back end
    // may leave those rows undrawn. Infinity: no such line.
    float coveredFromY = INFINITY;
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct DrawText {
    std::string text;  // rich text: <b>, <i>, <color=#RRGGBB[AA]>, <size=N> tags, '\n' line breaks
    Vec2 rectMin;      // the label's rectangle in screen pixels
    Vec2 rectSize;
    float fontSize = 16;  // pixels
    Color color;
    TextAlign align = TextAlign::MiddleCenter;
    bool bold = false;
    bool wrap = true;
};

struct DrawCommand {
    enum class Kind { Triangles, Text, ClipBegin, ClipEnd } kind = Kind::Triangles;
    DrawTriangles triangles;
    DrawText text;
    Vec2 clipMin, clipSize;  // for ClipBegin: draw only inside this rectangle until the matching ClipEnd
};

struct DrawList {
    int width = 0, height = 0;  // screen pixels
    Color clearColor{0.53f, 0.78f, 0.95f, 1};
    std::vector<DrawCommand> commands;

    DrawTriangles& AddTriangles(TexturePtr texture = nullptr) {
        commands.push_back({});
        commands.back().triangles.texture = std::move(texture);
        return commands.back().triangles;
    }
    void AddText(DrawText t) {
        commands.push_back({});
        commands.back().kind = DrawCommand::Kind::Text;
        commands.back().text = std::move(t);
    }
};

}  // namespace engine
