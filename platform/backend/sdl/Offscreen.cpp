/*
 * Draws frames into a surface in memory with SDL's software renderer, and saves them as PNG or
 * returns their bytes. The surface, the renderer on it and the drawer with its textures are made
 * on the first frame and kept until the size changes. Each depends on the one before, so they are
 * torn down in reverse.
 */
#include "platform/backend/sdl/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/Engine.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(FontSettings fonts) : fonts_(std::move(fonts)) {}

OffscreenRenderer::~OffscreenRenderer() {
    drawer_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::Resize(int width, int height, std::string* error) {
    // A frame of unchanged size keeps the drawer, and with it the textures it has built up.
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    // If the surface cannot be made, the next step is skipped, and the check after it must not
    // find the destroyed renderer.
    renderer_ = nullptr;
    // XRGB is the software renderer's fastest target, and a screenshot is opaque anyway.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        if (error) *error = std::string("the off-screen renderer could not start: ") + SDL_GetError();
        // Both pointers are null after a failure, so the next call starts afresh and saving
        // reports that nothing is drawn.
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    drawer_ = std::make_unique<SdlRenderer>(renderer_, fonts_);
    drawer_->SetLayerFormat(surface_->format->format);
    return true;
}

bool OffscreenRenderer::Render(const DrawList& list, std::string* error) {
    if (list.width <= 0 || list.height <= 0) {
        if (error) *error = "the frame has no size";
        return false;
    }
    if (!Resize(list.width, list.height, error)) return false;
    drawer_->Render(list);
    return true;
}

std::vector<uint8_t> OffscreenRenderer::PixelBytes() const {
    std::vector<uint8_t> out;
    if (!surface_) return out;
    const auto* rows = static_cast<const uint8_t*>(surface_->pixels);
    // The surface's pitch may be wider than its visible pixels, so rows are copied one by one
    // without the padding: at 4 bytes a pixel, a width of 3 gives 12 bytes a row.
    const size_t row = size_t(surface_->w) * surface_->format->BytesPerPixel;
    for (int y = 0; y < surface_->h; ++y)
        out.insert(out.end(), rows + size_t(y) * surface_->pitch, rows + size_t(y) * surface_->pitch + row);
    return out;
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string* error) const {
    if (!surface_) {
        if (error) *error = "nothing drawn yet";
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        if (error) *error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool OffscreenRenderer::RenderToPng(const DrawList& list, const std::string& path, std::string* error) {
    return Render(list, error) && SavePng(path, error);
}

// Builds and drops a whole renderer for one picture; for repeated shots the capture below keeps
// its own.
bool RenderToPng(const DrawList& list, const std::string& path, std::string* error) {
    OffscreenRenderer r;
    return r.RenderToPng(list, path, error);
}

std::function<bool(Engine&, const std::string&, std::string*)> MakeOffscreenCapture(FrameSource frames) {
    struct Shots {
        OffscreenRenderer renderer;
        DrawList frame;
    };
    // A std::function must be copyable, so the renderer and frame sit behind a shared pointer;
    // copies of the capture draw with the same renderer, which lives until the last copy goes.
    auto shots = std::make_shared<Shots>();
    return [shots, frames = std::move(frames)](Engine& engine, const std::string& path, std::string* error) {
        const Application& app = engine.application();
        // The frame is built anew at the application's current screen size, so a changed size
        // reaches Resize with the next shot.
        BuildFrame(frames, engine, app.screenWidth, app.screenHeight, shots->frame);
        return shots->renderer.RenderToPng(shots->frame, path, error);
    };
}

}  // namespace engine
