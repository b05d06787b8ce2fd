/*
 * Wraps the texture's RGBA bytes in an SDL surface without copying them and has SDL_image encode
 * that surface to the given path.
 */
#include "platform/backend/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool SaveTexturePng(const Texture& image, const std::string& path, std::string* error) {
    // SDL trusts the size and pitch it is given, so a short buffer would be read past its end: a 2
    // by 3 image must hold exactly 24 bytes.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != size_t(image.width) * image.height * 4) {
        if (error) *error = "the image '" + image.name + "' has no pixels to write";
        return false;
    }
    // SDL only reads the pixels; the surface borrows them for the length of the call.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = std::string("cannot wrap the image: ") + SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok && error) *error = "cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
