/*
 * Writes the coin total into the label on each UpdateCoinsCounterUI message, and also on enabling,
 * because a message sent while the component was disabled never reached it.
 */
#include "gameplay/CoinCounter.h"

#include <string>

#include "core/Messenger.h"
#include "gameplay/GameManager.h"
#include "localization/Lang.h"
#include "platform/engine/ui/Text.h"

void CoinCounter::OnEnable() {
    Messenger::AddListener(MessengerKeys::UpdateCoinsCounterUI, this, &CoinCounter::OnUpdateCoinsCounterUI);
    OnUpdateCoinsCounterUI();
}

void CoinCounter::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::UpdateCoinsCounterUI, this, &CoinCounter::OnUpdateCoinsCounterUI);
}

void CoinCounter::OnUpdateCoinsCounterUI() {
    if (coinsCountText) coinsCountText->text = Lang::Count(GameManager::Coins());
}
