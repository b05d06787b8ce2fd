#pragma once
// Writing an RGBA image as a PNG file, transparency kept (screenshots are opaque; icons are not).
#include <string>

#include "platform/engine/Texture.h"

namespace engine {

bool SaveTexturePng(const Texture& image, const std::string& path, std::string* error);

}  // namespace engine
