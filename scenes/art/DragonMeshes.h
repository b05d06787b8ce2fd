#pragma once
// The hatched baby dragon, in separate parts so that an idle animation can flap the wings, bob the head and
// wag the tail. It faces +z, stands on y = -dragonSize/2 and reaches about y = +dragonSize/2, so it takes
// the egg's place around the same origin.
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Mesh.h"
#include "scenes/art/EggCatalogue.h"

namespace scenes::art {

struct DragonPart {
    std::string name;            // body, belly, head, snout, eyes, horns, leftWing, rightWing, tail, legs
    std::string parent;          // the part it hangs from; empty for the dragon's own root
    engine::MeshPtr mesh;        // in the part's space, with the joint it turns about at the origin
    engine::Vec3 localPosition;  // the joint, relative to the parent part (or the root)
    engine::Quat localRotation;  // rest pose
};

// Every part listed after its parent: body first, then belly, head, snout, eyes, horns, leftWing,
// rightWing, tail and legs. The left wing is on the dragon's own left (-x), the engine's right being +x
// for a model that faces +z. About 6000 triangles in all.
std::vector<DragonPart> MakeDragonMeshes(const EggLook& look);
// The snout part's mesh with the mouth of a hungry dragon, turned down instead of smiling.
engine::MeshPtr MakeHungrySnoutMesh(const EggLook& look);

}  // namespace scenes::art
