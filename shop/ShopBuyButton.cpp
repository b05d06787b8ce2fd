/*
 * Keeps the buy button in step with the egg on show and carries out the purchase. Each
 * ShopItemChanged copies the egg, its price and the balances into the members; a click then
 * charges that stored price against a freshly read balance. A successful purchase marks the egg
 * bought and broadcasts the same message, so the button's own listener does the refresh that hides
 * it.
 */
#include "shop/ShopBuyButton.h"

#include <string>

#include "collectors/DiamondsCollector.h"
#include "core/Messenger.h"
#include "gameplay/GameManager.h"
#include "localization/Lang.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Image.h"
#include "shop/ShopItems.h"
#include "shop/ShopUtils.h"

using engine::Debug;

namespace {

std::string EggText(const DragonEggSetup::Entry& egg) { return egg ? EggTypeName(egg->GetEggType()) : "null"; }

}  // namespace

void ShopBuyButton::Start() {
    CommmonButton::Start();
    _diamondsCollector = DiamondsCollector::Instance;
    Debug::Log("@@ START ShopBuyButton _diamondsCollector:" +
               std::string(_diamondsCollector ? shop::TextForm(&_diamondsCollector->gameObject()) : "null"));
    if (!_diamondsCollector) Debug::LogError("No DiamondsCollector.Instance found");
}

void ShopBuyButton::OnEnable() {
    Messenger::AddListener(MessengerKeys::ShopItemChanged, this, &ShopBuyButton::OnShopItemChanged);
}

void ShopBuyButton::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::ShopItemChanged, this, &ShopBuyButton::OnShopItemChanged);
}

void ShopBuyButton::OnShopItemChanged() {
    _currentEgg = ShopItems::currentItem;
    Debug::Log("OnShopItemChanged() _currentEgg: " + EggText(_currentEgg));
    // With no egg the caption and look stay as they were, and the empty _currentEgg makes a click
    // do nothing.
    if (!_currentEgg) return;
    SetText(Lang::Count(_currentEgg->GetCost()));
    DiamondsCollector* wallet = DiamondsCollector::Instance.get();
    if (!wallet) Debug::LogError("No DiamondsCollector.Instance found");
    _userCoins = GameManager::Coins();
    _userDiamonds = wallet ? wallet->GetDiamonds() : 0;
    _eggCost = _currentEgg->GetCost();
    _eggCostType = _currentEgg->GetCostType();
    const int balance = _eggCostType == COST_TYPE::DIAMONDS ? _userDiamonds : _userCoins;
    // An exact balance is enough: at a cost of 500, 499 disables the button and 500 enables it.
    // Pay() draws the line at the same place.
    if (balance < _eggCost)
        DisableButton();
    else
        EnableButton();
    if (_currentEgg->GetIsBought())
        HideButton();
    else
        ShowButton();
    if (icon) icon->sprite = _eggCostType == COST_TYPE::DIAMONDS ? _diamondSprite : _coinSprite;
}

void ShopBuyButton::OnClickButton() {
    Debug::Log("*ShopBuyButton* OnClickButton " + std::to_string(_userCoins) + " " + std::to_string(_eggCost));
    if (!_currentEgg) return;
    if (!Pay()) {
        // The balance has fallen since the last refresh: show what it is now and buy nothing.
        Debug::Log("Not enough to buy " + EggText(_currentEgg) + " for " + std::to_string(_eggCost));
        OnShopItemChanged();
        return;
    }
    // The flag has to be set before the broadcast, since OnShopItemChanged reads GetIsBought() to
    // choose between hiding and showing.
    _currentEgg->SetIsBought(true);
    Messenger::Broadcast(MessengerKeys::ShopItemChanged);
    shop::PlayClip(&AudioManager::rewardEarned);
}

// The price comes off the balance as it is now, not as it was at the last refresh: coins the collector
// added since are the player's to keep.
bool ShopBuyButton::Pay() {
    if (_eggCostType == COST_TYPE::GOLD) {
        const int coins = GameManager::Coins();
        if (coins < _eggCost) return false;
        GameManager::SetCoins(coins - _eggCost);
        return true;
    }
    DiamondsCollector* wallet = _diamondsCollector.get();
    // A missing collector counts as a failed payment, so the egg stays unbought.
    if (!wallet || wallet->GetDiamonds() < _eggCost) return false;
    wallet->AddDiamonds(-_eggCost);
    return true;
}
