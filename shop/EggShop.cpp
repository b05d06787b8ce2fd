/*
 * Spawns the display eggs and steps through them together with the camera. Messages drive it:
 * going to the shop resets the index, the arrival call publishes the first egg, and each next or
 * previous message moves the index, then the camera, then refreshes the arrows. The camera's
 * IsTripInProgress flag holds back steps while it is still travelling, and without a
 * SplineController no step is taken at all.
 */
#include "shop/EggShop.h"

#include "core/Messenger.h"
#include "gameplay/TapController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "shop/ShopUtils.h"
#include "shop/SplineController.h"

using engine::Debug;

engine::Ref<EggShop> EggShop::Instance;
static const engine::StaticReset kReset{"EggShop", &EggShop::ResetStatics};

void EggShop::Awake() {
    // The first instance to wake stays in Instance; a later one destroys its whole game object and
    // returns before it can take over the reference.
    if (Instance && Instance.get() != this) {
        Debug::LogError("Multiple instances of EggShop detected!");
        engine().Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void EggShop::OnDestroy() {
    // A destroyed duplicate must leave the reference to the surviving shop alone.
    if (Instance.get() == this) Instance.reset();
}

void EggShop::OnEnable() {
    Messenger::AddListener(MessengerKeys::ShopItemNext, this, &EggShop::OnShopItemNext);
    Messenger::AddListener(MessengerKeys::ShopItemPrev, this, &EggShop::OnShopItemPrev);
    Messenger::AddListener(MessengerKeys::CameraGoToShop, this, &EggShop::OnGoToShop);
}

void EggShop::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::ShopItemNext, this, &EggShop::OnShopItemNext);
    Messenger::RemoveListener(MessengerKeys::ShopItemPrev, this, &EggShop::OnShopItemPrev);
    Messenger::RemoveListener(MessengerKeys::CameraGoToShop, this, &EggShop::OnGoToShop);
}

void EggShop::Start() {
    Initialize();
    SpawnEggs();
    UIControllerInstance = FindArrows();
    if (!UIControllerInstance) Debug::Log("No UIControllerInstance found");
}

void EggShop::SpawnEggs() {
    int k = 0;
    for (const DragonEggSetup::Entry& egg : eggs()) {
        // The index advances for skipped entries too, so a gap doesn't shift the eggs after it. If
        // entry 1 has no prefab, entry 2 still stands at z = 12 - 3 * 2 = 6, in front of the
        // camera's stop 2.
        const int index = k++;
        if (!egg || !egg->GetEggPrefab()) continue;
        const engine::Template& model = *egg->GetEggPrefab();
        engine::GameObject* copy = engine().Instantiate(model, DisplayPosition(index), model.rotation, &transform());
        // Only the egg in play takes taps.
        if (auto* tap = copy->GetComponent<TapController>()) tap->isTappable = false;
    }
}

SplineController* EggShop::Camera() const {
    SplineController* camera = SplineController::Instance.get();
    if (!camera) Debug::LogError("No SplineController.Instance found");
    return camera;
}

// Only the index is reset as the trip begins; InitFirstShopItem publishes the egg once the camera
// has arrived.
void EggShop::OnGoToShop() { _currentItemIndex = 0; }

void EggShop::InitFirstShopItem() {
    if (eggs().empty()) {
        Debug::LogError("The egg shop has no eggs to show");
        return;
    }
    // The current item must be set before the broadcast, because the message carries no egg and
    // listeners such as EggSelectedButton read it from ShopItems.
    currentItem = eggs()[0];
    Messenger::Broadcast(MessengerKeys::ShopItemChanged);
    SetArrows();
}

void EggShop::OnShopItemNext() {
    SplineController* camera = Camera();
    if (!camera) return;
    Debug::Log(std::string("@@ SplineController.Instance.IsTripInProgress: ") +
               shop::BoolText(camera->IsTripInProgress));
    // At stop 0 a flag left over from a step that never reached its node (the player left the shop during
    // it) must not lock the shop.
    if (camera->GetItemCount() == 0)
        camera->IsTripInProgress = false;
    else if (camera->IsTripInProgress)
        return;
    // The arrows come last because SetArrows works from the index, not from the camera.
    NextItem();
    camera->ShopItemNext();
    SetArrows();
}

void EggShop::OnShopItemPrev() {
    SplineController* camera = Camera();
    if (!camera) return;
    Debug::Log(std::string("@@ SplineController.Instance.IsTripInProgress: ") +
               shop::BoolText(camera->IsTripInProgress));
    // Going back has no exception for stop 0: a trip in progress blocks it at any stop.
    if (camera->IsTripInProgress) return;
    PrevItem();
    camera->ShopItemPrev();
    SetArrows();
}

void EggShop::SetArrows() {
    if (!UIControllerInstance) return;
    // Index 0 has no egg before it, so the previous arrow goes off there; isNextItem decides the
    // other end.
    if (_currentItemIndex > 0)
        UIControllerInstance->EnableItemPrevButton();
    else
        UIControllerInstance->DisableItemPrevButton();
    if (isNextItem())
        UIControllerInstance->EnableItemNextButton();
    else
        UIControllerInstance->DisableItemNextButton();
}
