#pragma once
// Rasterises a frame's draw list into an SDL renderer: triangles through SDL_RenderGeometry (textures uploaded
// once per image and kept while the image lives), clip rectangles, and labels through SDL_ttf. Laid-out
// labels and rendered runs of text are cached, so a frame whose text did not change rasterises no glyphs.
// The still backdrop the list begins with (see DrawTriangles::still) is drawn into a layer of its own, kept
// while those batches stay exactly the same, and copied in under the rest; the pixels are those of drawing it
// all anew.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/sdl/Fonts.h"
#include "platform/backend/sdl/LruCache.h"
#include "platform/backend/sdl/TextLayout.h"
#include "platform/engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Vertex;
union SDL_Event;

namespace engine {

class Engine;

// Builds the frame the engine shows, at a screen size in pixels, into a list whose storage it may reuse.
using FrameSource = std::function<void(Engine&, int width, int height, DrawList& out)>;

// The source's frame; one without a size (or no source at all) gets the screen's, so it still clears.
void BuildFrame(const FrameSource& frames, Engine& engine, int width, int height, DrawList& out);

class SdlRenderer {
public:
    static constexpr size_t kCachedLayouts = 256;
    static constexpr size_t kCachedRuns = 512;

    struct Stats {
        size_t textures = 0;        // images uploaded and still cached
        size_t textRasterised = 0;  // runs of text rendered to a texture, ever (each a cache miss)
        // Batches of triangles and runs of text left undrawn, ever, for lying wholly outside the clip
        // rectangle (or the viewport when there is none).
        size_t batchesOutOfView = 0;
        size_t runsOutOfView = 0;
    };

    // Does not own the renderer, which must outlive this.
    explicit SdlRenderer(SDL_Renderer* renderer, FontSettings fonts = FontSettings::FromEnvironment());
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the whole output to black and draws the list into `viewport` (output pixels); a list made
    // for another size is scaled to fit and centred.
    void Render(const DrawList& list, const SDL_Rect& viewport);
    // Draws the list over the whole output.
    void Render(const DrawList& list);

    FontCache& fonts() { return fonts_; }
    Stats stats() const;

    // Whether the still backdrop is kept in a layer (it is, where the renderer can draw into textures).
    void SetStillLayer(bool keep) { keepStillLayer_ = keep; }
    // The fewest still triangles worth a layer; a backdrop of fewer (the sky alone: a few big triangles) is
    // drawn as it is each frame. Copying in a screen-sized layer samples a texture at every pixel, which a
    // software GL does at about half the speed it fills plain triangles. 0: every still backdrop is layered.
    void SetStillLayerMinimum(size_t triangles) { layerMinimum_ = triangles; }
    // The pixel format of the layer: the output's, so that copying it in changes no pixel.
    void SetLayerFormat(uint32_t format) { layerFormat_ = format; }
    // How many times the layer has been drawn, for tests.
    size_t stillLayerDraws() const { return stillLayerDraws_; }

private:
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    struct RunTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    struct Placement {
        float scale = 1, dx = 0, dy = 0;
    };
    // The backdrop as last drawn into the layer, to know when the layer still shows it.
    struct StillLayer {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        float scale = 0;
        Color clear;
        bool opaque = false;  // the blend mode it was drawn in
        std::vector<DrawTriangles> batches;
    };

    static int WatchResets(void* self, SDL_Event* event);
    static bool Opaque(const DrawTriangles& tris);
    // Whether `screen` (inside `viewport`) covers every pixel of the output.
    bool CoversOutput(const SDL_Rect& viewport, const SDL_Rect& screen) const;
    // Untextured batches are blended unless every vertex is opaque, or as `opaqueAsCut` says for the parts
    // of a batch that was cut in two.
    void DrawMesh(const DrawTriangles& tris, const Placement& p, std::optional<bool> opaqueAsCut = std::nullopt);
    void DrawMeshInClip(const DrawTriangles& tris, const Placement& p, std::optional<bool> opaqueAsCut);
    bool Shows(const DrawList& list, size_t stills, bool opaque, float scale, const SDL_Rect& screen) const;
    bool CopyInStillLayer(const DrawList& list, size_t stills, bool opaque, const Placement& p, const SDL_Rect& screen,
                          const SDL_Rect& viewport);
    void DrawLabel(const DrawText& text, const Placement& p);
    // The box round a batch's points in viewport pixels; a NaN among them leaves the batch without one.
    struct PointBox {
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        bool nan = false;
        void Add(float x, float y) {
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            nan = nan || std::isnan(x) || std::isnan(y);
        }
    };
    // Whether a box in viewport pixels may leave a pixel inside the clip rectangle (the viewport without one).
    bool MayShow(float x0, float y0, float x1, float y1) const;
    // The same for a batch's points; one without a box (a NaN) is left to the renderer, so it may.
    bool MayShow(const PointBox& box) const { return box.nan || MayShow(box.x0, box.y0, box.x1, box.y1); }
    // The current clip rectangle is empty: nothing drawn now shows.
    bool ClipIsEmpty() const;
    void PaintNewPictures(const DrawList& list, size_t from, const Placement& p);
    void PushClip(Vec2 min, Vec2 size, const Placement& p);
    // A clip rectangle in output pixels, inside the one it is nested in.
    SDL_Rect ClipRect(Vec2 min, Vec2 size, const Placement& p) const;
    // A rectangle cut to the current clip (an empty one where they do not meet).
    SDL_Rect Nested(const SDL_Rect& r) const;
    void PopClip();
    void ApplyClip();
    SDL_Texture* TextureFor(const TexturePtr& texture);
    const RunTexture* RunFor(const PlacedRun& run);
    void ForgetUnusedTextures();

    SDL_Renderer* renderer_;
    FontCache fonts_;
    std::unordered_map<const Texture*, Uploaded> textures_;
    LruCache<std::string, TextBlock> layouts_;
    LruCache<std::string, RunTexture> runs_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Rect> clips_;
    bool clippedAway_ = false;  // the current clip rectangle is empty: nothing shows
    int viewportWidth_ = 0, viewportHeight_ = 0;
    size_t batchesOutOfView_ = 0, runsOutOfView_ = 0;
    uint64_t frame_ = 0;
    size_t textRasterised_ = 0;
    bool keepStillLayer_ = true;
    size_t layerMinimum_ = 0;
    uint32_t layerFormat_;
    StillLayer layer_;
    // Set when the renderer has lost what its target textures held (a reset of the graphics device).
    std::atomic<bool> layerLost_{false};
    size_t stillLayerDraws_ = 0;
};

}  // namespace engine
