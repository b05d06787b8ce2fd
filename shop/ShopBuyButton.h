#pragma once
// The shop's buy button under the egg on show: its price and currency, enabled while the player's balance
// covers the price, shown only while the egg is not bought. It refreshes its snapshot of the egg and the
// balances on every ShopItemChanged.
#include "core/EggType.h"
#include "gameplay/DragonEggSetup.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"
#include "ui/widgets/CommmonButton.h"

class DiamondsCollector;

class ShopBuyButton : public CommmonButton {
public:
    // Scene set-up: the currency icons.
    engine::TexturePtr _diamondSprite;
    engine::TexturePtr _coinSprite;

    // Taken at the last refresh.
    DragonEggSetup::Entry _currentEgg;
    int _userCoins = 0;
    int _userDiamonds = 0;
    int _eggCost = 0;
    COST_TYPE _eggCostType = COST_TYPE::GOLD;
    engine::Ref<DiamondsCollector> _diamondsCollector;

    void OnShopItemChanged();
    void OnClickButton() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Pay();
};
