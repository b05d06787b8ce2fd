#pragma once
// The UI's stencil, done with geometry: an image that asks to be drawn only inside (Equal) or only outside
// (NotEqual) the mask it sits under has its rect cut against the mask's shape before it reaches the draw
// list. Both back ends then draw the cut-out as ordinary triangles, and no renderer needs a stencil buffer.
// The mask's shape must be convex (a rect, a rounded rect, a circle), which every UI mask is.
//
// Outside the shape is cut into horizontal slabs at every corner of the shape (and wherever its edges cross
// the rect's sides): a band above it, a band below it, and in each slab a piece left and a piece right of
// it. Neighbouring pieces meet corner to corner, so the rasteriser leaves no seam between them, and they do
// not overlap, so a translucent cut-out is drawn evenly.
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
    // Where anything can show (the screen): the rect is cut to it first, so that a cut-out blown up far past
    // the screen hands the back end only what it can see.
    void SetBounds(const Rect& bounds) { bounds_ = bounds; }

    // Appends to `out` the parts of the screen rect (texture coordinates `uv` across it, one colour) that the
    // comparison lets through: inside the mask for Equal, outside it for NotEqual, all of it for any other.
    void Clip(const Rect& rect, const Rect& uv, Color color, StencilCompare compare, DrawTriangles& out);

private:
    // The hole's extent across at height y, or false when the line misses it.
    bool SpanAt(float y, float* left, float* right) const;
    void Emit(const std::vector<Vec2>& polygon, DrawTriangles& out) const;
    void CutOutside(const Rect& r, DrawTriangles& out);
    void CutInside(const Rect& r, DrawTriangles& out);

    std::vector<Vec2> mask_;
    float maskTop_ = 0, maskBottom_ = 0;
    bool emptyMask_ = true;
    Rect bounds_{0, 0, 1e9f, 1e9f};
    // The rect being drawn, for the colour and texture coordinates of every piece.
    Rect rect_, uv_;
    Color color_;
    std::vector<float> levels_;
    std::vector<Vec2> piece_, scratch_;
};

}  // namespace engine
