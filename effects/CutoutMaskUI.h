#pragma once
// An image drawn only outside the mask it sits under: a cut-out, such as a dark screen with a hole round
// what a popup points at. Each time the material for rendering is asked for it is a new copy of the one the
// image would use, asking for the stencil comparison "not equal".
#include "platform/engine/ui/Image.h"

class CutoutMaskUI : public engine::Image {
public:
    static constexpr int kStencilNotEqual = 6;

    engine::MaterialPtr materialForRendering() const override;
};
