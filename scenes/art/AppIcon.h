#pragma once
// The game's own icon for menus and launchers: a golden dragon egg with a first crack, on a sky-blue tile.
#include "platform/engine/Texture.h"

namespace scenes::art {

// A square picture `size` pixels across with a transparent margin round its rounded tile (256 is the size
// the art is designed at; desktop menus ask for 48 to 512).
engine::TexturePtr MakeAppIcon(int size = 256);

}  // namespace scenes::art
