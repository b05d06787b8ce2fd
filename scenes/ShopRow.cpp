#include "scenes/ShopRow.h"

#include "platform/engine/scene3d/MeshRenderer.h"
#include "scenes/EggWorld.h"
#include "scenes/art/Backdrop.h"
#include "scenes/art/MeshBuilder.h"
#include "shop/EggShop.h"

namespace scenes {
namespace {

using engine::Vec3;

// The shop island's ground is the display eggs' height, so its nests hold them.
constexpr Vec3 kShopIslandPosition{11, -2, 0};

// The camera at the shop looks along +x: a wall of sky far beyond the row, facing back at it. It is the
// east side of the main scene's walls of sky, so it spans z from -70 to 70 (its middle stands at z = 4.5).
engine::MeshPtr ShopSkyMesh() {
    static engine::MeshPtr mesh = [] {
        const float from = -70 - 4.5f, to = 70 - 4.5f, h = 80;
        std::vector<art::Vec2> outline = {{from, -h}, {to, -h}, {to, h}, {from, h}};
        auto colors = art::VerticalGradient(art::Rgb(0.86f, 0.93f, 0.98f), art::Rgb(0.2f, 0.46f, 0.86f), -10, 50);
        return art::Share(art::Plate(outline, {0, 0}, 0.01f, colors));
    }();
    return mesh;
}

engine::GameObject* AddMesh(engine::Engine& engine, const char* name, engine::MeshPtr mesh, Vec3 position, bool lit,
                            bool background) {
    engine::GameObject* obj = engine.CreateObject(name);
    obj->transform().setLocalPosition(position);
    auto* renderer = obj->AddComponent<engine::MeshRenderer>(std::move(mesh));
    renderer->lit = lit;
    renderer->background = background;
    return obj;
}

}  // namespace

void AddShopRow(engine::Engine& engine, const std::shared_ptr<DragonEggSetup>& setup) {
    AddMesh(engine, "ShopIsland", art::MakeShopIslandMesh(), kShopIslandPosition, true, false);
    engine::GameObject* sky = AddMesh(engine, "ShopSky", ShopSkyMesh(), {70, 0, 4.5f}, false, true);
    sky->transform().setLocalRotation(engine::Quat::Euler(0, -90, 0));
    // Behind the sea and drawn only down to where it covers the wall, as the other walls are.
    auto* renderer = sky->GetComponent<engine::MeshRenderer>();
    renderer->backgroundOrder = 1;
    renderer->coveredBelow = kSkyCoveredBelow;

    auto* shop = engine.CreateObject("EggShop")->AddComponent<EggShop>();
    shop->_dragonEggSetup = setup;
}

}  // namespace scenes
