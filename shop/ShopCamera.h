#pragma once
// What the shop asks of the camera that travels between its stops: whether a step is under way, the stop it
// stands at or is heading to, and one step either way.
#include <memory>

#include "platform/engine/Object.h"

class IShopCamera {
public:
    virtual ~IShopCamera() = default;
    virtual bool IsTripInProgress() const = 0;
    virtual void SetTripInProgress(bool value) = 0;
    virtual int GetItemCount() const = 0;
    virtual void ShopItemNext() = 0;
    virtual void ShopItemPrev() = 0;

    virtual const std::shared_ptr<engine::LifeToken>& token() const = 0;
};
