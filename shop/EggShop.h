#pragma once
// The egg shop: the row of display eggs, one per catalogue entry, which the camera visits stop by stop. It
// keeps the catalogue index in step with the camera's stop, publishes the egg on show and switches the main
// screen's arrows so that no step past either end of the catalogue is offered.
#include "shop/ShopItems.h"

class SplineController;

class EggShop : public ShopItems {
public:
    static engine::Ref<EggShop> Instance;

    // The display egg of catalogue index k stands at (11, -2, 12 - 3k), facing the camera's stop k.
    static engine::Vec3 DisplayPosition(int k) { return {11.0f, -2.0f, 12.0f - 3.0f * float(k)}; }

    // Called by the main screen when the camera has arrived at the shop.
    void InitFirstShopItem();
    void OnShopItemNext();
    void OnShopItemPrev();
    void OnGoToShop();
    void SpawnEggs();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void ResetStatics() { Instance.reset(); }

private:
    SplineController* Camera() const;
    void SetArrows();
};
