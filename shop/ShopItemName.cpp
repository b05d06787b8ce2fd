/*
 * Listens for ShopItemChanged while enabled and sets the label to the translation of a key made of
 * EGG_NAME_ and the egg's type name; with no egg the old text stays.
 */
#include "shop/ShopItemName.h"

#include <string>

#include "core/Messenger.h"
#include "platform/engine/ui/Text.h"
#include "shop/ShopItems.h"
#include "shop/ShopUtils.h"

void ShopItemName::OnEnable() {
    Messenger::AddListener(MessengerKeys::ShopItemChanged, this, &ShopItemName::OnShopItemChanged);
}

void ShopItemName::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::ShopItemChanged, this, &ShopItemName::OnShopItemChanged);
}

void ShopItemName::OnShopItemChanged() {
    if (!_text || !ShopItems::currentItem) return;
    _text->text = shop::Translate(std::string("EGG_NAME_") + EggTypeName(ShopItems::currentItem->GetEggType()));
}
