#pragma once
// A UI element that shows a texture, or a part of it.
#include "platform/engine/Texture.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Rect.h"

namespace engine {

class RawImage : public Graphic {
public:
    TexturePtr texture;  // none: a plain quad in `color`
    // The part shown, in texture coordinates: 0..1 across, 0 at the top row and 1 at the bottom.
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
