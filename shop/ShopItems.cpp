/*
 * Walks an index along the egg list in answer to the next and previous messages, without wrapping
 * at either end. A step that lands inside the list stores its entry in the static currentItem
 * before broadcasting ShopItemChanged, because the listeners get no argument and read the egg from
 * there.
 */
#include "shop/ShopItems.h"

#include "core/Messenger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

DragonEggSetup::Entry ShopItems::currentItem;
static const engine::StaticReset kReset{"ShopItems", &ShopItems::ResetStatics};

// _eggs points at the setup's own list, so this has to run again if _dragonEggSetup is replaced.
void ShopItems::Initialize() { _eggs = _dragonEggSetup ? &_dragonEggSetup->GetAllDragonEggs() : nullptr; }

void ShopItems::NextItem() {
    if (!isNextItem()) return;
    _currentItemIndex += 1;
    currentItem = eggs()[size_t(_currentItemIndex)];
    ChangeCurrentShopItem();
}

void ShopItems::PrevItem() {
    if (_currentItemIndex <= 0) return;
    // The index drops even when nothing is shown: with 3 eggs and an index of 5, two calls return
    // silently at 4 and 3, and the third shows egg 2.
    _currentItemIndex -= 1;
    // An index left beyond a shorter list (the list changed since) must not be read past its end.
    if (size_t(_currentItemIndex) >= eggs().size()) return;
    currentItem = eggs()[size_t(_currentItemIndex)];
    ChangeCurrentShopItem();
}

void ShopItems::ChangeCurrentShopItem() { Messenger::Broadcast(MessengerKeys::ShopItemChanged); }

IShopArrows* ShopItems::FindArrows() const { return engine().FindObjectOfType<IShopArrows>(); }

void ShopItems::Start() {
    UIControllerInstance = FindArrows();
    if (!UIControllerInstance) engine::Debug::Log("No UIControllerInstance found");
}

void ShopItems::OnEnable() {
    Messenger::AddListener(MessengerKeys::ShopItemNext, this, &ShopItems::NextItem);
    Messenger::AddListener(MessengerKeys::ShopItemPrev, this, &ShopItems::PrevItem);
}

void ShopItems::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::ShopItemNext, this, &ShopItems::NextItem);
    Messenger::RemoveListener(MessengerKeys::ShopItemPrev, this, &ShopItems::PrevItem);
}
