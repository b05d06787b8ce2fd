/*
 * Keeps a material's properties in one table per value type and samples a texture at a repeating
 * coordinate. Reads never add an entry: a missing name yields a default. Offset and scale are
 * stored only on an entry SetTexture has already made, so the texture must be set first. The
 * sampler uses none of these tables; it checks the pixels, folds the coordinate into texel indices
 * and blends four texels.
 */
#include "platform/engine/Material.h"

#include <cmath>

namespace engine {
namespace {

template <class Map, class T>
T Lookup(const Map& table, std::string_view key, T fallback) {
    // The tables compare with std::less<>, so a string_view is looked up without building a
    // std::string.
    auto it = table.find(key);
    return it == table.end() ? fallback : it->second;
}

// The texel index for a repeating coordinate: any integer, folded into 0..size-1.
int Wrap(int i, int size) {
    // The remainder takes the sign of i: with size 4, -1 gives -1 and then 3, the last texel.
    int r = i % size;
    return r < 0 ? r + size : r;
}

}  // namespace

bool Material::HasProperty(std::string_view property) const {
    return textures_.count(property) || vectors_.count(property) || floats_.count(property) || ints_.count(property);
}

void Material::SetTexture(const std::string& property, TexturePtr texture) {
    // Replacing the texture of an existing property keeps its offset and scale. A null texture
    // still makes the property exist.
    textures_[property].texture = std::move(texture);
}

TexturePtr Material::GetTexture(std::string_view property) const {
    const TextureProperty* p = FindTexture(property);
    return p ? p->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    if (auto it = textures_.find(property); it != textures_.end()) it->second.offset = offset;
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    const TextureProperty* p = FindTexture(property);
    return p ? p->offset : Vec2{0, 0};
}

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
    if (auto it = textures_.find(property); it != textures_.end()) it->second.scale = scale;
}

Vec2 Material::GetTextureScale(std::string_view property) const {
    const TextureProperty* p = FindTexture(property);
    return p ? p->scale : Vec2{1, 1};
}

const Material::TextureProperty* Material::FindTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : &it->second;
}

Vec4 Material::GetVector(std::string_view property) const { return Lookup(vectors_, property, Vec4{}); }
float Material::GetFloat(std::string_view property) const { return Lookup(floats_, property, 0.0f); }
int Material::GetInt(std::string_view property) const { return Lookup(ints_, property, 0); }

Color SampleRepeat(const Texture& texture, Vec2 uv) {
    texture.Paint();
    const int w = texture.width, h = texture.height;
    // The product is taken in size_t because width times height could overflow int.
    if (w <= 0 || h <= 0 || texture.rgba.size() < size_t(w) * size_t(h) * 4) return Color::white();
    // Converting NaN or infinity to int further down would be undefined.
    if (!std::isfinite(uv.x) || !std::isfinite(uv.y)) return Color::white();
    // Pixel centres sit at half steps; the fraction after flooring weighs the two neighbours.
    const float x = uv.x * float(w) - 0.5f, y = uv.y * float(h) - 0.5f;
    const float fx = std::floor(x), fy = std::floor(y);
    // With w = 4 and uv.x = 0.25, x is 0.5, so texels 0 and 1 weigh half each.
    const float tx = x - fx, ty = y - fy;
    // Large offsets (a scroll that has run for hours) are folded before they reach int.
    const int x0 = Wrap(int(std::fmod(double(fx), double(w))), w), y0 = Wrap(int(std::fmod(double(fy), double(h))), h);
    // At the last column the right neighbour is column 0, which blends the seam between repeats.
    const int x1 = (x0 + 1) % w, y1 = (y0 + 1) % h;
    auto texel = [&](int px, int py, int c) { return float(texture.pixel(px, py)[c]) * (1.0f / 255.0f); };
    float out[4];
    for (int c = 0; c < 4; ++c) {
        const float top = Lerp(texel(x0, y0, c), texel(x1, y0, c), tx);
        const float bottom = Lerp(texel(x0, y1, c), texel(x1, y1, c), tx);
        out[c] = Lerp(top, bottom, ty);
    }
    return {out[0], out[1], out[2], out[3]};
}

}  // namespace engine
