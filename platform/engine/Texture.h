#pragma once
// An image in memory: 8-bit RGBA, rows top to bottom. Icons and sprites are drawn by code into these.
#include <cstdint>
#include <memory>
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
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
    FilterMode filterMode = FilterMode::Bilinear;

    Texture() = default;
    Texture(std::string n, int w, int h) : name(std::move(n)), width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
    uint8_t* pixel(int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
