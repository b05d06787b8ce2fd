/*
 * Registers itself as the single bar and, on each UpdateCoinsBar message heard while enabled,
 * copies the collector's current coins into the display. The capacity is not touched here;
 * CoinsCollectorUIController sets it together with the coins when it starts.
 */
#include "collectors/screen/CoinsBar.h"

#include "collectors/CoinsCollector.h"
#include "core/Messenger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

engine::Ref<CoinsBar> CoinsBar::_instance;
static const engine::StaticReset kReset{"CoinsBar", &CoinsBar::ResetStatics};

void CoinsBar::Awake() {
    if (_instance && _instance.get() != this) {
        engine::Debug::LogError("Multiple instances of CoinsBar detected!");
        engine().Destroy(&gameObject());
        return;
    }
    _instance = this;
}

void CoinsBar::OnDestroy() {
    // A rejected second bar passes through here too and must not clear the registered one.
    if (_instance.get() == this) _instance.reset();
}

void CoinsBar::OnEnable() { Messenger::AddListener(MessengerKeys::UpdateCoinsBar, this, &CoinsBar::OnUpdateCoinsBar); }

void CoinsBar::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::UpdateCoinsBar, this, &CoinsBar::OnUpdateCoinsBar);
}

void CoinsBar::OnUpdateCoinsBar() {
    engine::Debug::Log("````` OnUpdateCoinsBar()");
    if (!CoinsCollector::Instance) {
        engine::Debug::LogError("CoinsCollector.Instance is null!");
        return;
    }
    SetCurrentPointsDash(CoinsCollector::Instance->GetCoins());
}
