#pragma once
// The 3D world of the main scene: the camera and the light, the sky, the island with the egg's nest, the sea,
// clouds, the egg wrapper the spawner fills, and the explosion of a cracking egg.
#include "platform/engine/Engine.h"
#include "scenes/art/Backdrop.h"

namespace engine {
class ParticleSystem;
}

namespace scenes {

// Where the egg sits: the nest in the middle of the island, in front of the camera.
constexpr engine::Vec3 kWrapperPosition{0, -2.7f, 0};
// Above the egg and a little back, looking slightly down: the sea's horizon falls in the upper third of a
// portrait screen, the egg in the middle stands clear above the bars, and the island's near beach stays below
// the bottom edge.
constexpr engine::Vec3 kCameraPosition{0.36f, -1.03f, 4.7f};
constexpr engine::Vec3 kCameraTarget{0, -2.05f, 0};
// Below this height the walls of sky are never seen: the sea, which reaches them, always stands in front of
// them there (the camera keeps above the water, inside the walls). It is half a unit under the water line, so
// that rounding opens no gap at the horizon.
constexpr float kSkyCoveredBelow = kWrapperPosition.y + art::kWaterLevel - 0.5f;

// Returns the wrapper, named "DragonEggWrapper".
engine::GameObject* AddEggWorld(engine::Engine& engine);
// The burst played when an egg cracks, coloured by the spawner after the egg's kind.
engine::ParticleSystem* AddExplosion(engine::Engine& engine);

}  // namespace scenes
