#include "platform/backend/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Images not drawn for this many frames are given back; one whose owner let go is given back at once.
constexpr uint64_t kUnusedFrames = 600;
constexpr uint64_t kSweepEveryFrames = 120;
// Rendered text goes sooner: most of it is a number of the moment (a counter as it climbs) never shown again,
// and text that does come back costs only its rasterising.
constexpr uint64_t kUnusedRunFrames = 120;

Uint8 Channel(float v) { return Uint8(std::lround(Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

size_t TriangleCount(const DrawTriangles& t) { return (t.indices.empty() ? t.vertices.size() : t.indices.size()) / 3; }

std::string LayoutKey(const DrawText& t, const TextBox& box) {
    std::string key = t.text;
    key += '\x1f';
    key += std::to_string(box.fontSize) + ',' + std::to_string(box.width) + ',' + std::to_string(box.height) + ',' +
           std::to_string(int(box.align)) + ',' + std::to_string(box.sizeScale) + (box.bold ? "b" : "") +
           (box.wrap ? "w" : "");
    return key;
}

std::string RunKey(const PlacedRun& run) {
    std::string key = run.text;
    key += '\x1f';
    key += std::to_string(run.font.size) + (run.font.bold ? "b" : "") + (run.font.italic ? "i" : "");
    return key;
}

}  // namespace

void BuildFrame(const FrameSource& frames, Engine& engine, int width, int height, DrawList& out) {
    if (frames)
        frames(engine, width, height, out);
    else
        out.commands.clear();
    if (out.width <= 0 || out.height <= 0) {
        out.width = width;
        out.height = height;
    }
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontSettings fonts)
    : renderer_(renderer),
      fonts_(std::move(fonts)),
      layouts_(kCachedLayouts),
      runs_(kCachedRuns, [](RunTexture& r) { SDL_DestroyTexture(r.texture); }),
      layerFormat_(SDL_PIXELFORMAT_ARGB8888) {
    SDL_AddEventWatch(&SdlRenderer::WatchResets, this);
}

SdlRenderer::~SdlRenderer() {
    SDL_DelEventWatch(&SdlRenderer::WatchResets, this);
    if (layer_.texture) SDL_DestroyTexture(layer_.texture);
    runs_.Clear();
    for (auto& [key, up] : textures_) SDL_DestroyTexture(up.texture);
}

SdlRenderer::Stats SdlRenderer::stats() const {
    return {textures_.size(), textRasterised_, batchesOutOfView_, runsOutOfView_};
}

void SdlRenderer::Render(const DrawList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Render(list, SDL_Rect{0, 0, w, h});
}

void SdlRenderer::Render(const DrawList& list, const SDL_Rect& viewport) {
    ++frame_;
    Placement p;
    SDL_Rect screen{0, 0, viewport.w, viewport.h};
    if (list.width > 0 && list.height > 0) {
        p.scale = std::min(float(viewport.w) / float(list.width), float(viewport.h) / float(list.height));
        p.dx = std::round((float(viewport.w) - float(list.width) * p.scale) * 0.5f);
        p.dy = std::round((float(viewport.h) - float(list.height) * p.scale) * 0.5f);
        screen = {int(p.dx), int(p.dy), int(std::lround(list.width * p.scale)),
                  int(std::lround(list.height * p.scale))};
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clips_.clear();
    clippedAway_ = false;
    viewportWidth_ = viewport.w;
    viewportHeight_ = viewport.h;
    // The screen's ground (or the kept layer) is laid opaquely over `screen` first; where that covers the
    // whole output, clearing it to black as well would only cost a software rasteriser another screen.
    const bool covers = CoversOutput(viewport, screen);
    if (!covers) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderSetViewport(renderer_, &viewport);
    size_t stills = 0;
    while (stills < list.commands.size() && list.commands[stills].kind == DrawCommand::Kind::Triangles &&
           list.commands[stills].triangles.still)
        ++stills;
    // The still batches and the rest cut from them are drawn in the blend mode of the one batch they were.
    const bool tail = stills < list.commands.size() && list.commands[stills].kind == DrawCommand::Kind::Triangles &&
                      list.commands[stills].triangles.afterStill;
    std::optional<bool> cutOpaque;
    if (stills > 0) {
        bool opaque = true;
        for (size_t i = 0; i < stills + (tail ? 1 : 0); ++i) opaque = opaque && Opaque(list.commands[i].triangles);
        cutOpaque = opaque;
    }
    size_t stillTriangles = 0;
    for (size_t i = 0; i < stills; ++i) stillTriangles += TriangleCount(list.commands[i].triangles);
    const bool layered = stills > 0 && stillTriangles >= layerMinimum_ &&
                         CopyInStillLayer(list, stills, *cutOpaque, p, screen, viewport);
    if (!layered) {
        SDL_Color clear = ToSdl(list.clearColor);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // the screen's ground is opaque
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        // A clear takes the whole output, which here the screen covers; a GL clears without drawing.
        if (covers)
            SDL_RenderClear(renderer_);
        else
            SDL_RenderFillRect(renderer_, &screen);
    }
    PaintNewPictures(list, layered ? stills : 0, p);
    for (size_t i = layered ? stills : 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        switch (c.kind) {
            case DrawCommand::Kind::Triangles:
                if (!clippedAway_) DrawMesh(c.triangles, p, i < stills + (tail ? 1 : 0) ? cutOpaque : std::nullopt);
                break;
            case DrawCommand::Kind::Text:
                if (!clippedAway_) DrawLabel(c.text, p);
                break;
            case DrawCommand::Kind::ClipBegin:
                PushClip(c.clipMin, c.clipSize, p);
                break;
            case DrawCommand::Kind::ClipEnd:
                PopClip();
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);  // a software target holds the pixels only once the queue has run
    if (frame_ % kSweepEveryFrames == 0) ForgetUnusedTextures();
}

bool SdlRenderer::CoversOutput(const SDL_Rect& viewport, const SDL_Rect& screen) const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || screen.w <= 0 || screen.h <= 0) return false;
    const int left = viewport.x + screen.x, top = viewport.y + screen.y;
    // The viewport clips what is drawn in it, so the ground covers only the part of `screen` inside it.
    return left <= 0 && top <= 0 && left + screen.w >= w && top + screen.h >= h && viewport.x <= 0 && viewport.y <= 0 &&
           viewport.x + viewport.w >= w && viewport.y + viewport.h >= h;
}

bool SdlRenderer::Opaque(const DrawTriangles& tris) {
    return std::all_of(tris.vertices.begin(), tris.vertices.end(),
                       [](const DrawVertex& v) { return Channel(v.color.a) == 255; });
}

void SdlRenderer::DrawMesh(const DrawTriangles& tris, const Placement& p, std::optional<bool> opaqueAsCut) {
    if (tris.vertices.empty()) return;
    if (!std::isfinite(tris.coveredFromY)) {
        DrawMeshInClip(tris, p, opaqueAsCut);
        return;
    }
    // The rows the batch is covered on are left undrawn: it is drawn clipped to those above them (a row more,
    // for the rounding), which leaves every pixel it shows as drawing it whole would.
    const int bottom = int(std::ceil(tris.coveredFromY * p.scale + p.dy)) + 1;
    clips_.push_back(Nested(SDL_Rect{0, 0, viewportWidth_, std::max(0, bottom)}));
    ApplyClip();
    if (!clippedAway_) DrawMeshInClip(tris, p, opaqueAsCut);
    PopClip();
}

void SdlRenderer::DrawMeshInClip(const DrawTriangles& tris, const Placement& p, std::optional<bool> opaqueAsCut) {
    vertices_.resize(tris.vertices.size());
    PointBox box;
    for (size_t i = 0; i < tris.vertices.size(); ++i) {
        const DrawVertex& v = tris.vertices[i];
        const SDL_FPoint at{v.position.x * p.scale + p.dx, v.position.y * p.scale + p.dy};
        box.Add(at.x, at.y);
        vertices_[i] = {at, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    // Every triangle lies inside the vertices' box, so a box outside the clip leaves no pixel.
    if (!MayShow(box)) {
        ++batchesOutOfView_;
        return;
    }
    SDL_Texture* texture = tris.texture ? TextureFor(tris.texture) : nullptr;
    if (!texture) {
        bool opaque = opaqueAsCut ? *opaqueAsCut
                                  : std::all_of(vertices_.begin(), vertices_.end(),
                                                [](const SDL_Vertex& v) { return v.color.a == 255; });
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    const int* indices = tris.indices.empty() ? nullptr : tris.indices.data();
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()), indices, int(tris.indices.size()));
}

// The pictures this frame is the first to draw, painted side by side before any is drawn. Those the frame
// leaves undrawn (outside the clip) are left unpainted, as drawing it would leave them.
void SdlRenderer::PaintNewPictures(const DrawList& list, size_t from, const Placement& p) {
    std::vector<const Texture*> fresh;
    for (size_t i = from; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind == DrawCommand::Kind::ClipBegin) {
            clips_.push_back(ClipRect(c.clipMin, c.clipSize, p));
        } else if (c.kind == DrawCommand::Kind::ClipEnd) {
            if (!clips_.empty()) clips_.pop_back();
        } else if (c.kind == DrawCommand::Kind::Triangles) {
            const TexturePtr& t = c.triangles.texture;
            if (!t || !t->NeedsPainting() || ClipIsEmpty()) continue;
            auto up = textures_.find(t.get());
            if (up != textures_.end() && up->second.texture && up->second.source.lock() == t) continue;
            PointBox box;  // no points, no box: nothing drawn
            for (const DrawVertex& v : c.triangles.vertices)
                box.Add(v.position.x * p.scale + p.dx, v.position.y * p.scale + p.dy);
            if (MayShow(box)) fresh.push_back(t.get());  // a picture named twice is painted once all the same
        }
    }
    clips_.clear();
    Texture::PaintTogether(std::move(fresh));
}

int SdlRenderer::WatchResets(void* self, SDL_Event* event) {
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
        static_cast<SdlRenderer*>(self)->layerLost_ = true;
    return 0;
}

bool SdlRenderer::Shows(const DrawList& list, size_t stills, bool opaque, float scale, const SDL_Rect& screen) const {
    if (!layer_.texture || layer_.width != screen.w || layer_.height != screen.h || layer_.scale != scale ||
        !(layer_.clear == list.clearColor) || layer_.opaque != opaque || layer_.batches.size() != stills)
        return false;
    for (size_t i = 0; i < stills; ++i) {
        const DrawTriangles& now = list.commands[i].triangles;
        const DrawTriangles& was = layer_.batches[i];
        if (now.texture != was.texture || now.coveredFromY != was.coveredFromY || now.indices != was.indices ||
            now.vertices.size() != was.vertices.size() ||
            std::memcmp(now.vertices.data(), was.vertices.data(), now.vertices.size() * sizeof(DrawVertex)) != 0)
            return false;
    }
    return true;
}

// The layer is the screen's ground with the still batches drawn on it, as Render would draw them, only at
// the layer's own origin; copied in without blending it leaves the pixels drawing them would have left.
bool SdlRenderer::CopyInStillLayer(const DrawList& list, size_t stills, bool opaque, const Placement& p,
                                   const SDL_Rect& screen, const SDL_Rect& viewport) {
    if (!keepStillLayer_ || screen.w <= 0 || screen.h <= 0 || !SDL_RenderTargetSupported(renderer_)) return false;
    if (layerLost_.exchange(false)) layer_.batches.clear();  // drawn again below
    if (!Shows(list, stills, opaque, p.scale, screen)) {
        if (!layer_.texture || layer_.width != screen.w || layer_.height != screen.h) {
            if (layer_.texture) SDL_DestroyTexture(layer_.texture);
            layer_ = StillLayer{};
            layer_.texture = SDL_CreateTexture(renderer_, layerFormat_, SDL_TEXTUREACCESS_TARGET, screen.w, screen.h);
            if (!layer_.texture) return false;
            SDL_SetTextureBlendMode(layer_.texture, SDL_BLENDMODE_NONE);
            layer_.width = screen.w;
            layer_.height = screen.h;
        }
        layer_.batches.clear();  // not the drawn one should anything below fail
        if (SDL_SetRenderTarget(renderer_, layer_.texture) != 0) return false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_Color clear = ToSdl(list.clearColor);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(renderer_);
        const Placement at{p.scale, 0, 0};
        for (size_t i = 0; i < stills; ++i) DrawMesh(list.commands[i].triangles, at, opaque);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetViewport(renderer_, &viewport);
        layer_.scale = p.scale;
        layer_.clear = list.clearColor;
        layer_.opaque = opaque;
        for (size_t i = 0; i < stills; ++i) layer_.batches.push_back(list.commands[i].triangles);
        ++stillLayerDraws_;
    }
    SDL_RenderCopy(renderer_, layer_.texture, nullptr, &screen);
    return true;
}

SDL_Texture* SdlRenderer::TextureFor(const TexturePtr& texture) {
    Uploaded& up = textures_[texture.get()];
    // The same address may now hold another image: the cached one is only good while its owner lives.
    if (up.texture && up.source.lock() != texture) {
        SDL_DestroyTexture(up.texture);
        up.texture = nullptr;
    }
    if (!up.texture && texture->width > 0 && texture->height > 0) {
        texture->Paint();  // painted on first use, or again after an earlier upload gave its pixels back
        if (texture->rgba.size() >= size_t(texture->width) * texture->height * 4)
            up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width,
                                           texture->height);
        if (up.texture) {
            SDL_UpdateTexture(up.texture, nullptr, texture->rgba.data(), texture->width * 4);
            SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
            // SDL's texture holds a copy of its own (the GPU's, or a surface in the software renderer): a
            // picture that can paint itself again need not keep its pixels meanwhile.
            texture->ReleasePixels();
        }
        up.source = texture;
    }
    // Asked at every use: a texture's filter may be changed after it was uploaded.
    if (up.texture)
        SDL_SetTextureScaleMode(up.texture,
                                texture->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    up.lastUsed = frame_;
    return up.texture;
}

void SdlRenderer::ForgetUnusedTextures() {
    runs_.EvictOldestWhile([this](const RunTexture& r) { return frame_ - r.lastUsed > kUnusedRunFrames; });
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired() || frame_ - it->second.lastUsed > kUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::DrawLabel(const DrawText& text, const Placement& p) {
    if (text.text.empty()) return;
    TextBox box{int(std::lround(text.rectSize.x * p.scale)),
                int(std::lround(text.rectSize.y * p.scale)),
                std::max(1, int(std::lround(text.fontSize * p.scale))),
                text.bold,
                text.wrap,
                text.align,
                p.scale};
    std::string key = LayoutKey(text, box);
    const TextBlock* block = layouts_.Find(key);
    if (!block) block = &layouts_.Put(key, LayoutText(text.text, box, fonts_));
    int left = int(std::lround(text.rectMin.x * p.scale + p.dx));
    int top = int(std::lround(text.rectMin.y * p.scale + p.dy));
    for (const PlacedRun& run : block->runs) {
        const RunTexture* rt = RunFor(run);
        if (!rt) continue;
        Color c = run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * text.color.a} : text.color;
        SDL_Color sc = ToSdl(c);
        SDL_SetTextureColorMod(rt->texture, sc.r, sc.g, sc.b);
        SDL_SetTextureAlphaMod(rt->texture, sc.a);
        SDL_Rect dst{left + run.x, top + run.y, rt->width, rt->height};
        if (!MayShow(float(dst.x), float(dst.y), float(dst.x + dst.w), float(dst.y + dst.h))) {
            ++runsOutOfView_;
            continue;
        }
        SDL_RenderCopy(renderer_, rt->texture, nullptr, &dst);
    }
}

const SdlRenderer::RunTexture* SdlRenderer::RunFor(const PlacedRun& run) {
    if (run.text.empty()) return nullptr;
    std::string key = RunKey(run);
    if (RunTexture* hit = runs_.Find(key)) {
        hit->lastUsed = frame_;
        return hit->texture ? hit : nullptr;
    }
    RunTexture made;
    made.lastUsed = frame_;
    if (TTF_Font* font = fonts_.Get(run.font)) {
        // Drawn white and tinted when used, so one texture serves every colour and fade.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255})) {
            made.texture = SDL_CreateTextureFromSurface(renderer_, s);
            made.width = s->w;
            made.height = s->h;
            SDL_FreeSurface(s);
            if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            ++textRasterised_;
        }
    }
    const RunTexture& stored = runs_.Put(key, made);
    return stored.texture ? &stored : nullptr;
}

bool SdlRenderer::MayShow(float x0, float y0, float x1, float y1) const {
    float left = 0, top = 0, right = float(viewportWidth_), bottom = float(viewportHeight_);
    if (!clips_.empty()) {
        const SDL_Rect& c = clips_.back();
        left = float(c.x), top = float(c.y), right = float(c.x + c.w), bottom = float(c.y + c.h);
    }
    // A pixel of slack on every side: a rasteriser may round an edge outwards.
    return !(x1 < left - 1 || x0 > right + 1 || y1 < top - 1 || y0 > bottom + 1);
}

bool SdlRenderer::ClipIsEmpty() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }

void SdlRenderer::PushClip(Vec2 min, Vec2 size, const Placement& p) {
    clips_.push_back(ClipRect(min, size, p));
    ApplyClip();
}

SDL_Rect SdlRenderer::ClipRect(Vec2 min, Vec2 size, const Placement& p) const {
    int x0 = int(std::lround(min.x * p.scale + p.dx)), y0 = int(std::lround(min.y * p.scale + p.dy));
    int x1 = int(std::lround((min.x + size.x) * p.scale + p.dx)),
        y1 = int(std::lround((min.y + size.y) * p.scale + p.dy));
    return Nested(SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
}

SDL_Rect SdlRenderer::Nested(const SDL_Rect& r) const {
    if (clips_.empty()) return r;
    SDL_Rect both;
    if (!SDL_IntersectRect(&clips_.back(), &r, &both)) both = {r.x, r.y, 0, 0};
    return both;
}

void SdlRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    // An empty rectangle would switch clipping off in SDL, so it is kept here as "draw nothing".
    clippedAway_ = ClipIsEmpty();
    SDL_RenderSetClipRect(renderer_, clips_.empty() || clippedAway_ ? nullptr : &clips_.back());
}

}  // namespace engine
