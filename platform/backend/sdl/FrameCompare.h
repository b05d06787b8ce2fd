#pragma once
// Whether two built frames would rasterise to the same pixels, so a window need not redraw a still scene.
#include "platform/engine/render/DrawList.h"

namespace engine {

// Exact: every vertex, index, text and clip the same, images the same objects (they never change once shared).
bool SameFrame(const DrawList& a, const DrawList& b);

// Whether the two frames differ at most in the 3D scene's triangles: the interface, the particles and the
// clear colour the same.
bool SameButTheWorld(const DrawList& a, const DrawList& b);

}  // namespace engine
