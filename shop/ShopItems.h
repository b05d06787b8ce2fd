#pragma once
// The shop's catalogue: the egg list, the index of the egg on show and the egg itself, which the buy and
// select buttons read. Every change of the egg on show is broadcast as ShopItemChanged.
#include <memory>
#include <vector>

#include "gameplay/DragonEggSetup.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "shop/ShopArrows.h"

class ShopItems : public engine::Component {
public:
    // Scene set-up.
    std::shared_ptr<DragonEggSetup> _dragonEggSetup;

    // The catalogue's own list, not a copy; empty until Initialize.
    const std::vector<DragonEggSetup::Entry>& eggs() const { return _eggs ? *_eggs : kNoEggs; }
    int _currentItemIndex = 0;
    // The egg on show; it keeps the last one shown across scene loads.
    static DragonEggSetup::Entry currentItem;
    engine::Ref<IShopArrows> UIControllerInstance;

    void Initialize();
    bool isNextItem() const { return _currentItemIndex < int(eggs().size()) - 1; }
    bool isPrevItem() const { return _currentItemIndex > 0; }
    void NextItem();
    void PrevItem();
    void ResetCurrentItemIndex() { _currentItemIndex = 0; }
    void ChangeCurrentShopItem();

    // A plain catalogue follows the arrows by itself; the egg shop replaces these steps with its own.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void ResetStatics() { currentItem.reset(); }

protected:
    IShopArrows* FindArrows() const;

private:
    static inline const std::vector<DragonEggSetup::Entry> kNoEggs;
    const std::vector<DragonEggSetup::Entry>* _eggs = nullptr;
};
