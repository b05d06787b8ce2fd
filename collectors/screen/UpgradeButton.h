#pragma once
// What an upgrade button offers: a value it adds, a price, the click, whether the player can pay, and
// remembering a purchase.
#include "platform/engine/Component.h"
#include "platform/engine/ui/PointerEvents.h"

class UpgradeButton : public engine::Component {
public:
    // Not read by the game: a purchase is remembered in the store.
    bool IsBought = false;

    virtual int TheValue() const = 0;
    virtual void SetTheValue(int value) = 0;
    virtual int Price() const = 0;
    virtual void SetPrice(int value) = 0;
    virtual void OnPointerClick(const engine::PointerEventData& eventData) = 0;
    virtual bool IsEnoughResourcesToBuy() = 0;
    virtual void SaveBoughtState() = 0;
};
