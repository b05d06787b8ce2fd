#pragma once
// The name of the egg on show in the shop, in the player's language, refreshed on every ShopItemChanged.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Text;
}

class ShopItemName : public engine::Component {
public:
    engine::Ref<engine::Text> _text;  // scene set-up

    void OnShopItemChanged();

    void OnEnable() override;
    void OnDisable() override;
};
