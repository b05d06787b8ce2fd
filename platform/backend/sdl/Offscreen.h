#pragma once
// Drawing frames without a display: SDL's software renderer on a surface in memory, written out as PNG.
// Serves screenshots in the window and `shot` in headless runs alike.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

class OffscreenRenderer {
public:
    explicit OffscreenRenderer(FontSettings fonts = FontSettings::FromEnvironment());
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws the list at its own size (a list without one is an error).
    bool Render(const DrawList& list, std::string* error);
    bool SavePng(const std::string& path, std::string* error) const;
    bool RenderToPng(const DrawList& list, const std::string& path, std::string* error);

    // The last frame drawn (opaque 32-bit pixels), or nullptr before the first.
    SDL_Surface* surface() const { return surface_; }
    // Its pixels row after row, as the surface holds them; empty before the first frame.
    std::vector<uint8_t> PixelBytes() const;
    SdlRenderer* renderer() const { return drawer_.get(); }

private:
    bool Resize(int width, int height, std::string* error);

    FontSettings fonts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
};

// Draws one list into a PNG file.
bool RenderToPng(const DrawList& list, const std::string& path, std::string* error);

// Writes the engine's current frame, at the application's screen size, as a PNG; for the headless front end.
// The capture keeps its renderer (and so its caches) between shots.
std::function<bool(Engine&, const std::string& path, std::string* error)> MakeOffscreenCapture(FrameSource frames);

}  // namespace engine
