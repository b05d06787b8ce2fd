#pragma once
// A UI image: a sprite stretched over the element's rect, or a plain coloured panel without one.
#include "platform/engine/Texture.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    TexturePtr sprite;  // none: a plain quad in `color`
    ImageType type = ImageType::Simple;
    // Filled images show only fillAmount (0..1) of the rect, from the left (fillOrigin 0) or the right
    // (1) when horizontal, from the bottom (0) or the top (1) when vertical.
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    // Rounded corners, in canvas units; 0 for square ones.
    float cornerRadius = 0;
    // Keeps the sprite's proportions, centred in the rect.
    bool preserveAspect = false;
};

}  // namespace engine
