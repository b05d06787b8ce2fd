/*
 * Shows or hides the collector button from two messages heard while the component is enabled. A
 * cracked gold egg first enables the collector and then updates the button; a loaded collector
 * only updates it. Both paths take the state from CoinsCollector's own flag, so the button keeps
 * no state of its own to fall out of step.
 */
#include "collectors/screen/CoinsCollectorButtonController.h"

#include <string>

#include "collectors/CoinsCollector.h"
#include "core/Messenger.h"
#include "gameplay/DragonEggSpawner.h"
#include "platform/engine/Engine.h"

void CoinsCollectorButtonController::OnEnable() {
    Messenger::AddListener(MessengerKeys::DragonEggCracked, this, &CoinsCollectorButtonController::OnDragonEggCracked);
    Messenger::AddListener(MessengerKeys::CoinsCollectorLoaded, this,
                           &CoinsCollectorButtonController::OnCoincCollectorButtonUnlock);
}

void CoinsCollectorButtonController::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::DragonEggCracked, this,
                              &CoinsCollectorButtonController::OnDragonEggCracked);
    Messenger::RemoveListener(MessengerKeys::CoinsCollectorLoaded, this,
                              &CoinsCollectorButtonController::OnCoincCollectorButtonUnlock);
}

void CoinsCollectorButtonController::UpdateCoinsCollectorButtonState(bool isCoinsCollector) {
    engine::Debug::Log(std::string("@@ *UIController* UpdateCoinsCollectorButtonState(): ") +
                       (isCoinsCollector ? "True" : "False"));
    if (_coinsCollectorButton) _coinsCollectorButton->SetActive(isCoinsCollector);
}

void CoinsCollectorButtonController::OnDragonEggCracked() {
    const DragonEggSetup::Entry& egg = DragonEggSpawner::CurrentDragonEgg();
    // Eggs of other types, an empty egg entry or an absent collector leave both the flag and the
    // button as they were.
    if (!egg || egg->GetEggType() != EGG_TYPE::GOLD || !CoinsCollector::Instance) return;
    CoinsCollector::Instance->SetIsEnabled(true);
    UpdateCoinsCollectorButtonState(CoinsCollector::Instance->IsEnabled());
}

void CoinsCollectorButtonController::OnCoincCollectorButtonUnlock() {
    // Start calls this as well, possibly with no collector present; the button then keeps its
    // current state.
    if (CoinsCollector::Instance) UpdateCoinsCollectorButtonState(CoinsCollector::Instance->IsEnabled());
}
