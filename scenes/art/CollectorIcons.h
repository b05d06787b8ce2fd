#pragma once
// The collector screen's four icons, as resources of the game found by their paths:
//   "imgs/icon_time"       the clock beside a coins-per-minute upgrade
//   "imgs/icon_gem_shadow" the diamond beside a price, standing on its own shadow
//   "imgs/icon_capacity4"  the coin jar beside a capacity upgrade, drawn as pixel art at a quarter of the icons'
//                          size (so it is meant to be drawn with point filtering)
//   "imgs/video"           the film strip beside an advert upgrade
#include <array>

#include "platform/engine/Engine.h"
#include "platform/engine/Texture.h"

namespace scenes::art {

inline constexpr std::array<const char*, 4> kCollectorIconPaths = {"imgs/icon_time", "imgs/icon_gem_shadow",
                                                                   "imgs/icon_capacity4", "imgs/video"};
// The pixel-art jar's side, in pixels.
inline constexpr int kCapacityIconPixels = 32;

// Registers the four with the engine's resources; each is painted when first loaded.
void InstallCollectorIcons(engine::Engine& engine);

// The pictures themselves (the diamond on its shadow, and the hard-edged pixel-art jar).
std::shared_ptr<engine::Texture> MakeGemShadowIcon(int size = 128);
std::shared_ptr<engine::Texture> MakePixelCapacityIcon();

}  // namespace scenes::art
