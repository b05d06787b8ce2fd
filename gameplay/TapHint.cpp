#include "gameplay/TapHint.h"

#include "core/Messenger.h"
#include "gameplay/DragonEgg.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/TapController.h"
#include "localization/Lang.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

void TapHint::OnEnable() {
    _eggTapped = TapController::OnEggTapped.Connect([this] { Hide(); });
    Messenger::AddListener(MessengerKeys::DragonFeed, this, &TapHint::OnDragonFeed);
}

void TapHint::OnDisable() {
    _eggTapped.disconnect();
    Messenger::RemoveListener(MessengerKeys::DragonFeed, this, &TapHint::OnDragonFeed);
}

void TapHint::Start() {
    const DragonEggSetup::Entry& egg = DragonEggSpawner::CurrentDragonEgg();
    const bool hatched = egg && egg->GetCurrentHealth() <= 0;
    const char* key = hatched ? "MAIN_HINT_FEED_DRAGON" : "MAIN_HINT_TAP_EGG";
    if (hintText) hintText->text = Lang::Instance ? Lang::Instance->GetTranslation(key) : key;
    _started = true;
}

void TapHint::OnDragonFeed() {
    if (_started) Hide();
}

void TapHint::Hide() { gameObject().SetActive(false); }
