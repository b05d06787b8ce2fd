#pragma once
// The main screen's previous and next arrows, as the shop switches them. The main screen sits above the shop,
// so its controller implements this and the shop finds it among the scene's components.
#include <memory>

#include "platform/engine/Object.h"

class IShopArrows {
public:
    virtual ~IShopArrows() = default;
    virtual void EnableItemPrevButton() = 0;
    virtual void DisableItemPrevButton() = 0;
    virtual void EnableItemNextButton() = 0;
    virtual void DisableItemNextButton() = 0;

    // The life of the component behind the interface, so that engine::Ref<IShopArrows> empties with it.
    virtual const std::shared_ptr<engine::LifeToken>& token() const = 0;
};
