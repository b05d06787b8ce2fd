/*
 * Follows the shop's current egg and lets the player select it. While enabled, the button listens
 * for ShopItemChanged, takes the egg from ShopItems::currentItem and compares its type with the
 * one kept under SELECTED_EGG. A click stores the type of the egg taken at that refresh and
 * switches to the selected look itself, without waiting for another message.
 */
#include "shop/EggSelectedButton.h"

#include "context/CommonUtils.h"
#include "core/Messenger.h"
#include "persistence/CONS.h"
#include "platform/engine/Log.h"
#include "services/AnalyticsUtils.h"
#include "shop/ShopItems.h"
#include "shop/ShopUtils.h"

void EggSelectedButton::Start() {
    CommmonButton::Start();
    SetText(shop::Translate("buttonSelect"));
}

void EggSelectedButton::OnEnable() {
    Messenger::AddListener(MessengerKeys::ShopItemChanged, this, &EggSelectedButton::OnShopItemChanged);
}

void EggSelectedButton::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::ShopItemChanged, this, &EggSelectedButton::OnShopItemChanged);
}

void EggSelectedButton::OnShopItemChanged(Bundle) {
    _currentEgg = ShopItems::currentItem;
    if (!_currentEgg) {
        engine::Debug::LogError("No ShopItems._currentItem found");
        return;
    }
    // Look and visibility are decided separately: the stored type picks the text and whether the
    // button can be pressed, and ownership alone decides whether it is shown.
    if (_currentEgg->GetEggType() == CommonUtils::GetEggType(CONS::SELECTED_EGG))
        ShowSelectedView();
    else
        ShowSelectView();
    if (_currentEgg->GetIsBought())
        ShowButton();
    else
        HideButton();
}

void EggSelectedButton::OnClickButton() {
    // A click before any refresh has supplied an egg finds none, and the stored selection stays as
    // it was.
    if (!_currentEgg) {
        engine::Debug::LogError("No ShopItems._currentItem found");
        return;
    }
    CommonUtils::SetEggType(CONS::SELECTED_EGG, _currentEgg->GetEggType());
    ShowSelectedView();
    shop::PlayClip(&AudioManager::interfaceClick);
    AnalyticsUtils::LogEvent("SHOP_egg_selected_button", "eggtype", EggTypeName(_currentEgg->GetEggType()));
}

void EggSelectedButton::ShowSelectedView() {
    SetText(shop::Translate("buttonSelected"));
    DisableButton();
}

void EggSelectedButton::ShowSelectView() {
    SetText(shop::Translate("buttonSelect"));
    EnableButton();
}
