/*
 * Subscribes to the daily reward message while enabled and unsubscribes with the same key and
 * handler when disabled; the handler itself does nothing.
 */
#include "collectors/DiamondsCollectorUIManager.h"

#include "core/Messenger.h"

void DiamondsCollectorUIManager::OnEnable() {
    Messenger::AddListener(MessengerKeys::DiamondsDailyRewarded, this,
                           &DiamondsCollectorUIManager::OnDiamondsDailyRewarded);
}

void DiamondsCollectorUIManager::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::DiamondsDailyRewarded, this,
                              &DiamondsCollectorUIManager::OnDiamondsDailyRewarded);
}
