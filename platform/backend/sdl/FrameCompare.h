#pragma once
// Whether two built frames would rasterise to the same pixels, so a window need not redraw a still scene.
#include "platform/engine/render/DrawList.h"

namespace engine {

// Exact: every vertex, index, text and clip the same, images the same objects (they never change once shared).
bool SameFrame(const DrawList& a, const DrawList& b);

}  // namespace engine
