#pragma once
// What a renderer draws with: named properties, as a shader declares them. A property exists once it has
// been set; asking for one that does not exist gives the type's default.
//
// Properties the frame builder reads:
//   meshes     "_MainTex", "_MainTex2"   texture layers multiplied over the vertex colours, each sampled at
//                                       the vertex's uv * tiling + offset, repeating (see MeshPass.cpp)
//              "_Position", "_DissolveRadius"   triangles whose centre lies within the radius of the
//                                       position (world space) are dissolved: not drawn
//   UI         "_StencilComp"            how a graphic meets the mask it sits under (StencilCompare)
//
// A texture property also carries its offset and tiling; setting those of a texture property the material
// does not have changes nothing, the way a shader without that property ignores it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"

namespace engine {

// The stencil comparisons a UI graphic may ask for against its mask (the engine's numbers).
enum class StencilCompare { Disabled = 0, Equal = 3, NotEqual = 6, Always = 8 };

class Material {
public:
    struct TextureProperty {
        TexturePtr texture;
        Vec2 offset{0, 0};
        Vec2 scale{1, 1};  // the tiling
    };

    explicit Material(std::string name = "") : name(std::move(name)) {}

    std::string name;

    bool HasProperty(std::string_view property) const;

    void SetTexture(const std::string& property, TexturePtr texture);
    TexturePtr GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vec2 scale);
    Vec2 GetTextureScale(std::string_view property) const;
    // The texture property, or nullptr when the material has none of that name.
    const TextureProperty* FindTexture(std::string_view property) const;

    void SetVector(const std::string& property, Vec4 value) { vectors_[property] = value; }
    Vec4 GetVector(std::string_view property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(std::string_view property) const;
    void SetInt(const std::string& property, int value) { ints_[property] = value; }
    int GetInt(std::string_view property) const;

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;
    Table<TextureProperty> textures_;
    Table<Vec4> vectors_;
    Table<float> floats_;
    Table<int> ints_;
};

using MaterialPtr = std::shared_ptr<Material>;

// The texture's colour at uv, the texture repeating in both directions (uv 1.25 is uv 0.25), filtered
// between the four nearest pixels. v runs down the rows. An empty texture gives white.
Color SampleRepeat(const Texture& texture, Vec2 uv);

}  // namespace engine
