#pragma once
// An image in memory: 8-bit RGBA, rows top to bottom. Icons and sprites are drawn by code into these.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// How a texture is sampled when drawn larger or smaller than its pixels: Bilinear smooths, Point keeps
// every pixel a hard-edged block (pixel art).
enum class FilterMode { Point, Bilinear };

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    // width * height * 4 bytes; empty until painted for a texture made by WhenDrawn, and again once a back end
    // that keeps its own copy has given them back. Mutable so that the first draw can paint a texture that
    // everyone else holds as const.
    mutable std::vector<uint8_t> rgba;
    FilterMode filterMode = FilterMode::Bilinear;

    Texture() = default;
    Texture(std::string n, int w, int h) : name(std::move(n)), width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
    // A copy holds the pixels themselves, so the original is painted first.
    Texture(const Texture& other)
        : name((other.Paint(), other.name)),
          width(other.width),
          height(other.height),
          rgba(other.rgba),
          filterMode(other.filterMode) {}
    Texture& operator=(const Texture& other) {
        if (this != &other) *this = Texture(other);
        return *this;
    }
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;

    // A picture of known size whose pixels are painted only when something needs them (an upload, a sample, a
    // copy): a headless run that never takes a screenshot paints none of the interface's panels and icons, and
    // the window paints a popup's only when it first shows. `paint` receives the texture with its pixels
    // allocated and cleared; it must paint the same picture every time, as it runs again after ReleasePixels.
    static std::shared_ptr<Texture> WhenDrawn(std::string n, int w, int h, std::function<void(Texture&)> paint) {
        auto t = std::make_shared<Texture>();
        t->name = std::move(n);
        t->width = w;
        t->height = h;
        t->pending_ = std::make_shared<Pending>();
        t->pending_->paint = std::move(paint);
        return t;
    }

    // Paints a WhenDrawn texture's pixels if they are not there; safe from any thread, and cheap once done.
    // Whoever reads `rgba` of a texture it did not make calls this first.
    void Paint() const {
        if (!pending_ || pending_->painted.load(std::memory_order_acquire)) return;
        std::lock_guard<std::mutex> lock(pending_->mutex);
        if (pending_->painted.load(std::memory_order_relaxed)) return;
        rgba.assign(size_t(width) * height * 4, 0);
        pending_->paint(const_cast<Texture&>(*this));
        pending_->painted.store(true, std::memory_order_release);
    }

    // Whether Paint has pixels to make: a WhenDrawn texture not painted yet, or given back since.
    bool NeedsPainting() const { return pending_ && !pending_->painted.load(std::memory_order_acquire); }

    // Paints them all, side by side on as many threads as it is worth (the largest first): a back end meeting
    // several new pictures in one frame (the first, a popup's first show) need not paint them one by one.
    static void PaintTogether(std::vector<const Texture*> textures);

    // For a back end that has copied the pixels into a texture of its own (the window's GPU memory): a
    // WhenDrawn texture frees its pixels, and the next Paint makes them again. A plain texture keeps its
    // pixels, as nothing could make them again, and says false. Not while another thread reads `rgba`.
    bool ReleasePixels() const {
        if (!pending_) return false;
        std::lock_guard<std::mutex> lock(pending_->mutex);
        std::vector<uint8_t>().swap(rgba);
        pending_->painted.store(false, std::memory_order_release);
        return true;
    }

    uint8_t* pixel(int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }

private:
    struct Pending {
        std::mutex mutex;
        std::atomic<bool> painted{false};
        std::function<void(Texture&)> paint;
    };
    std::shared_ptr<Pending> pending_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
