/*
 * Listens for the wallet's update message while enabled and fetches the count from
 * DiamondsCollector each time, because the message carries no number. The label and the icon are
 * tested separately, so either may be left unset. Without a wallet neither is touched.
 */
#include "collectors/DiamondsCounterUI.h"

#include <string>

#include "collectors/DiamondsCollector.h"
#include "core/Messenger.h"
#include "localization/Lang.h"

void DiamondsCounterUI::OnEnable() {
    Messenger::AddListener(MessengerKeys::DiamondsUpdateUI, this, &DiamondsCounterUI::OnDiamondsUpdateUI);
}

void DiamondsCounterUI::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::DiamondsUpdateUI, this, &DiamondsCounterUI::OnDiamondsUpdateUI);
}

// Enabling alone does not refresh the label; the start does, once.
void DiamondsCounterUI::Start() { OnDiamondsUpdateUI(); }

void DiamondsCounterUI::OnDiamondsUpdateUI() {
    if (!DiamondsCollector::Instance) return;
    if (diamondsCountText) diamondsCountText->text = Lang::Count(DiamondsCollector::Instance->GetDiamonds());
    if (_diamondIconAnimator) _diamondIconAnimator->SetTrigger("DiamondAdd");
}
