#pragma once
// The shop screen layer: back to the main view, the previous and next arrows, the name of the egg on show
// and the buy and select buttons under it.
#include "platform/engine/Engine.h"

namespace engine {
class Button;
}

namespace scenes {

struct ShopLayer {
    engine::GameObject* root = nullptr;
    engine::Button* back = nullptr;
    engine::Button* prev = nullptr;
    engine::Button* next = nullptr;
};

ShopLayer AddShopLayer(engine::Transform& canvas);

}  // namespace scenes
