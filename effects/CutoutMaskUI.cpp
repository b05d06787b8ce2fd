/*
 * Changes the stencil test on a copy, so other users of the base material keep their own
 * comparison.
 */
#include "effects/CutoutMaskUI.h"

#include <memory>

engine::MaterialPtr CutoutMaskUI::materialForRendering() const {
    engine::MaterialPtr base = Image::materialForRendering();
    auto copy = base ? std::make_shared<engine::Material>(*base) : std::make_shared<engine::Material>("Default UI");
    copy->SetInt("_StencilComp", kStencilNotEqual);
    return copy;
}
