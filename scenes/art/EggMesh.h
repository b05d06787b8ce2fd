#pragma once
// The dragon egg model: a smooth egg, narrower at the top, coloured with its look's gradient and motif.
#include "platform/engine/Mesh.h"
#include "scenes/art/EggCatalogue.h"

namespace scenes::art {

// Outer size of an egg model, for its collider: the egg spans y = -height/2 .. +height/2 around the origin
// and is at most `width` across.
struct EggDimensions {
    float height = 1.0f;
    float width = 0.76f;
};
EggDimensions EggDimensionsFor(const EggLook& look);

// About 1100 triangles of shell plus up to about 500 for the motif, which is laid on the shell as its own
// slightly raised pieces so that stars and snowflakes keep crisp edges. Centred at the origin, `eggSize`
// units tall, the same for the same look.
engine::MeshPtr MakeEggMesh(const EggLook& look);

}  // namespace scenes::art
