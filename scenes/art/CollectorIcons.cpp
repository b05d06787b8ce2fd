#include "scenes/art/CollectorIcons.h"

#include "platform/engine/Resources.h"
#include "scenes/art/IconPictures.h"
#include "scenes/art/Icons.h"

namespace scenes::art {
namespace {

// Resources hand out textures their users may adjust (a filter), so each gets its own copy of the picture.
std::shared_ptr<engine::Texture> Own(const engine::TexturePtr& painted, const char* name) {
    auto t = std::make_shared<engine::Texture>(*painted);
    t->name = name;
    return t;
}

// Painted once per process: every engine's resources copy the same pictures.
template <class Paint>
std::shared_ptr<engine::Texture> Cached(Paint paint) {
    static const engine::TexturePtr picture = paint();
    return Own(picture, picture->name.c_str());
}

}  // namespace

std::shared_ptr<engine::Texture> MakeGemShadowIcon(int size) {
    Canvas c(size, size);
    // A soft oval on the ground under the gem, which floats a little above it.
    c.Fill(Ellipse({0.5f, 0.86f}, {0.27f, 0.055f}), Color{0.05f, 0.1f, 0.25f, 0.35f}, 0.05f);
    icons::DrawGem(c, {0.5f, 0.43f}, 1.05f);
    icons::DrawTwinkle(c, {0.77f, 0.2f}, 0.09f);
    return Own(c.ToTexture("icon_gem_shadow"), "icon_gem_shadow");
}

std::shared_ptr<engine::Texture> MakePixelCapacityIcon() {
    auto t = Own(MakeIcon(IconKind::Capacity, kCapacityIconPixels), "icon_capacity4");
    // Hard edges: every pixel is either the jar or nothing, as pixel art is; the soft drop shadow goes.
    for (size_t i = 3; i < t->rgba.size(); i += 4) t->rgba[i] = t->rgba[i] >= 160 ? 255 : 0;
    return t;
}

void InstallCollectorIcons(engine::Engine& engine) {
    engine::Resources& resources = engine::Resources::Of(engine);
    resources.AddTexture("imgs/icon_time",
                         [] { return Cached([] { return Own(MakeIcon(IconKind::Time), "icon_time"); }); });
    resources.AddTexture("imgs/icon_gem_shadow", [] { return Cached([] { return MakeGemShadowIcon(); }); });
    resources.AddTexture("imgs/icon_capacity4", [] { return Cached([] { return MakePixelCapacityIcon(); }); });
    resources.AddTexture("imgs/video", [] { return Cached([] { return Own(MakeIcon(IconKind::Video), "video"); }); });
}

}  // namespace scenes::art
