#pragma once
// Shared by the SDL back end's tests: no display or sound device is needed, and frames are checked by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

#include "platform/engine/render/DrawList.h"
#include "tests/support/TempDir.h"

namespace sdltest {

// Every SDL test runs on the drivers that need no display and no sound card.
inline void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Rgb& c) {
    return o << "(" << c.r << "," << c.g << "," << c.b << ")";
}

inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

inline void AddQuad(engine::DrawList& list, float x, float y, float w, float h, engine::Color c,
                    engine::TexturePtr texture = nullptr) {
    engine::DrawTriangles& t = list.AddTriangles(std::move(texture));
    t.vertices = {{{x, y}, c, {0, 0}}, {{x + w, y}, c, {1, 0}}, {{x + w, y + h}, c, {1, 1}}, {{x, y + h}, c, {0, 1}}};
    t.indices = {0, 1, 2, 0, 2, 3};
}

inline engine::DrawList Blank(int w, int h, engine::Color clear = {1, 1, 1, 1}) {
    engine::DrawList list;
    list.width = w;
    list.height = h;
    list.clearColor = clear;
    return list;
}

// A file in this test process's own temporary directory, removed when the process ends.
inline std::string TempPath(const std::string& name) {
    static const TempDir dir("sdl");
    return dir.File(name);
}

}  // namespace sdltest
