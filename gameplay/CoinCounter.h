#pragma once
// A label with the player's coins, usable in any scene.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Text;
}

class CoinCounter : public engine::Component {
public:
    engine::Ref<engine::Text> coinsCountText;  // scene set-up

    void OnUpdateCoinsCounterUI();

    void OnEnable() override;
    void Start() override { OnUpdateCoinsCounterUI(); }
    void OnDisable() override;
};
