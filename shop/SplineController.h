#pragma once
// Flies the main camera between the main view and the egg shop, and from shop stop to shop stop.
//
// Three paths and one follower: the main path `_spline` from the main view to the first shop stop, the shop
// path `_splineShop` past every stop with a node at each, and a straight return path `_splineToMain` built each
// time the player leaves the shop, from the stop where the camera stands to the main-view point. Which path the
// follower is on is the controller's state:
//
//   on _spline        at main after the scene loads, or travelling to the shop
//   on _splineShop    in the shop; a step runs from ShopItemNext/Prev until the follower passes the next node
//   on _splineToMain  travelling back, then at main until the next trip (which starts 0.1 s after the request)
//
// CameraGoToShop and CameraGoToMainView drive the trips; GoToShopFinished and GoToMainFinished announce the
// arrivals. Each return's "splineToMain" object replaces the previous one, which is destroyed.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Signal.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"

class SplineController : public engine::Component {
public:
    static engine::Ref<SplineController> Instance;

    static constexpr int kShopStopCount = 6;
    // Shop stop k faces the shop's egg k, which stands 4 units further along x.
    static constexpr engine::Vec3 ShopStop(int k) { return {7, -2, 12.0f - 3.0f * float(k)}; }
    static constexpr engine::Vec3 kMainViewPoint{0.36f, -2, 4.5f};

    // Scene set-up.
    // The object the return turns back to the main view's yaw: the camera itself, or the rig that carries it
    // when the camera hangs below it with a pitch of its own.
    engine::Ref<engine::GameObject> _mainCamera;
    engine::Ref<spline::SplineFollower> _follower;
    engine::Ref<spline::SplinePath> _spline;
    engine::Ref<spline::SplinePath> _splineShop;
    // The yaw the return turns the camera towards, one degree a frame, stopping on the last whole-degree step
    // that does not pass it. 0 suits a main view that looks along +z; a scene that looks the other way gives
    // its own, and the camera then turns up towards it instead of down.
    float _mainViewYaw = 0;

    // True from the start of a shop step until the follower passes a node. The shop clears it when the camera
    // stands at stop 0, so that a step left unfinished by an earlier visit does not block the next one.
    bool IsTripInProgress = false;

    void ShopItemNext();
    void ShopItemPrev();
    int GetItemCount() const { return _itemCount; }
    void EnableFollowerRotation();
    void DisableFollowerRotation();
    // Builds the return path from the current stop and runs `callback` 0.3 s later.
    void GenerateSplineToMain(std::function<void()> callback);

    spline::SplinePath* splineToMain() const { return _splineToMain.get(); }

    // The yaw routine: from `from` to `to` one degree a frame, keeping the current pitch and roll, ending on
    // the last value that does not pass `to` (from 90.4 down to 0: 90.4, 89.4, ..., 0.4 over 91 frames).
    engine::Routine RotateCamY(float from, float to);
    // The camera's Euler angles in degrees, each in [0, 360), as the yaw routine reads them.
    static engine::Vec3 EulerAnglesOf(engine::Quat rotation);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void ResetStatics() { Instance.reset(); }

private:
    void OnGoToShop();
    void OnGoToMainView();
    void OnSplineEndReached();
    void OnSplineBeginReached();
    void OnNodePassed();

    bool IsOn(const engine::Ref<spline::SplinePath>& path) const;
    engine::Routine ResetSplineDistance(std::function<void()> callback);
    engine::Routine MoveFollower(spline::Direction direction);
    engine::Routine RunAfter(float seconds, std::function<void()> callback);
    void StartReturnTrip();

    engine::Ref<spline::SplinePath> _splineToMain;
    int _itemCount = 0;
    engine::Connection _nodePassed, _endReached, _beginningReached;
};
