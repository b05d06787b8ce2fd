#pragma once
// The main screen's coins collector button, shown exactly while the collector is unlocked: it unlocks the
// collector when the gold egg cracks and follows the collector's flag when the collector has loaded. It lives
// on an object that stays active (the button itself is shown and hidden) and refreshes once when it starts,
// so a main scene loaded again after a visit to the collector shows the button without a new load.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

class CoinsCollectorButtonController : public engine::Component {
public:
    // Scene set-up: the button that leads to the collector scene.
    engine::Ref<engine::GameObject> _coinsCollectorButton;

    // Shows the button exactly when `isCoinsCollector` is true.
    void UpdateCoinsCollectorButtonState(bool isCoinsCollector);
    void OnDragonEggCracked();
    void OnCoincCollectorButtonUnlock();

    void OnEnable() override;
    void Start() override { OnCoincCollectorButtonUnlock(); }
    void OnDisable() override;
};
