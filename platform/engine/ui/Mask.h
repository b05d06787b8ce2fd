#pragma once
// Marks its object's image (or, without one, its rect) as a mask: the shape that the graphics below it test
// against when their material asks for a stencil comparison ("_StencilComp": Equal draws them only inside
// the shape, NotEqual only outside it, a cut-out). Graphics that ask for none are drawn as usual. The
// mask's own image is drawn as any image is; give it a clear colour to leave only the shape.
#include "platform/engine/Component.h"

namespace engine {

class Mask : public Component {};

}  // namespace engine
