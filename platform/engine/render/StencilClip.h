#pragma once
// The UI's stencil, done with geometry: a graphic that asks to be drawn only inside (Equal) or only outside
// (NotEqual) the mask it sits under has its triangles cut against the mask's shape before they reach the
// draw list. Both back ends then draw the cut-out as ordinary triangles, and no renderer needs a stencil
// buffer. The mask's shape must be convex (a rect, a rounded rect, a circle), which every UI mask is.
//
// Outside a convex shape is cut into pieces, one per edge: the part of the triangle beyond that edge and
// inside the edges before it. The pieces do not overlap, so a translucent cut-out is drawn evenly.
#include <vector>

#include "platform/engine/Material.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/ui/Rect.h"

namespace engine {

class StencilClipper {
public:
    // The mask's shape in screen pixels, as a convex polygon of either winding; fewer than three points (or
    // no area) is an empty mask, which nothing is inside of.
    void SetMask(const std::vector<Vec2>& polygon);
    // Where anything can show (the screen): pieces are cut to it as well, so that a cut-out blown up far
    // past the screen hands the back end only what it can see.
    void SetBounds(const Rect& bounds);

    // Appends to `out` the parts of the triangle (its colours and texture coordinates carried along) that
    // the comparison lets through: inside the mask for Equal, outside it for NotEqual, all of it for any
    // other; always within the bounds.
    void Clip(const DrawVertex (&triangle)[3], StencilCompare compare, DrawTriangles& out);

private:
    struct Plane {
        Vec2 normal;  // outward
        float offset;
        float Outside(Vec2 p) const { return normal.x * p.x + normal.y * p.y - offset; }  // > 0 beyond
    };
    using Polygon = std::vector<DrawVertex>;

    static void Cut(const Polygon& in, const Plane& plane, bool keepOutside, Polygon& out);
    static std::vector<Plane> PlanesOf(const std::vector<Vec2>& polygon);
    bool CutToBounds(Polygon& poly);
    static void Emit(const Polygon& poly, DrawTriangles& out);

    std::vector<Plane> mask_, bounds_;
    bool emptyMask_ = true;
    Polygon work_, piece_, rest_, scratch_;
};

}  // namespace engine
