#include "shop/SplineController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/Messenger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/Transform.h"

using engine::Debug;
using engine::NextFrame;
using engine::Routine;
using engine::WaitForSeconds;

engine::Ref<SplineController> SplineController::Instance;
static const engine::StaticReset kReset{"SplineController", &SplineController::ResetStatics};

namespace {

float Degrees0To360(float radians) {
    float d = radians * engine::kRad2Deg;
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

void SplineController::Awake() {
    if (Instance && Instance.get() != this) {
        Debug::LogError("Multiple instances of SplineController detected!");
        engine().Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void SplineController::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void SplineController::OnEnable() {
    Messenger::AddListener(MessengerKeys::CameraGoToShop, this, &SplineController::OnGoToShop);
    Messenger::AddListener(MessengerKeys::CameraGoToMainView, this, &SplineController::OnGoToMainView);
    if (!_follower) return;
    _endReached = _follower->endReached.Connect([this](double) { OnSplineEndReached(); });
    _beginningReached = _follower->beginningReached.Connect([this](double) { OnSplineBeginReached(); });
    _nodePassed = _follower->nodePassed.Connect([this](const std::vector<int>&) { OnNodePassed(); });
}

void SplineController::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::CameraGoToShop, this, &SplineController::OnGoToShop);
    Messenger::RemoveListener(MessengerKeys::CameraGoToMainView, this, &SplineController::OnGoToMainView);
    _endReached = {};
    _beginningReached = {};
    _nodePassed = {};
}

bool SplineController::IsOn(const engine::Ref<spline::SplinePath>& path) const {
    spline::SplinePath* current = _follower ? _follower->spline() : nullptr;
    return current && current == path.get();
}

void SplineController::EnableFollowerRotation() {
    if (_follower) _follower->SetApplyRotation(true);
}
void SplineController::DisableFollowerRotation() {
    if (_follower) _follower->SetApplyRotation(false);
}

Routine SplineController::ResetSplineDistance(std::function<void()> callback) {
    co_await WaitForSeconds{0.1f};
    if (!_follower) co_return;
    _follower->SetDistance(0);
    if (callback) callback();
}

Routine SplineController::RunAfter(float seconds, std::function<void()> callback) {
    co_await WaitForSeconds{seconds};
    if (callback) callback();
}

void SplineController::OnGoToShop() {
    if (IsOn(_spline)) {
        // The first trip after the scene loads: the camera leaves the main view along the main path.
        _follower->SetFollow(true);
    } else if (IsOn(_splineToMain)) {
        StartCoroutine(ResetSplineDistance([this] {
            _follower->SetSpline(_spline.get());
            _itemCount = 0;
            EnableFollowerRotation();
            _follower->SetFollow(true);
        }));
    }
}

void SplineController::OnSplineEndReached() {
    Debug::Log("SPLINE: OnSplineEndReached");
    if (IsOn(_spline)) {
        _follower->SetFollow(false);
        _follower->SetSpline(_splineShop.get());
        // Puts the follower on the shop path's start, stop 0, where the main path ends.
        StartCoroutine(ResetSplineDistance(nullptr));
        // The camera keeps the heading it arrived with, facing the row of eggs, while it steps along it.
        DisableFollowerRotation();
        Messenger::Broadcast(MessengerKeys::GoToShopFinished);
    }
    if (IsOn(_splineToMain)) Messenger::Broadcast(MessengerKeys::GoToMainFinished);
}

void SplineController::OnSplineBeginReached() {
    spline::SplinePath* path = _follower->spline();
    Debug::Log("SPLINE: OnSplineBeginReached : " + (path ? path->ToString() : std::string("null")));
    if (IsOn(_spline)) _follower->SetFollow(false);
}

void SplineController::ShopItemNext() {
    Debug::Log("_itemCount: " + std::to_string(_itemCount));
    if (IsTripInProgress) return;
    Debug::Log("@@ NEXT Spline Coroutine");
    StartCoroutine(MoveFollower(spline::Direction::Forward));
    IsTripInProgress = true;
    _itemCount += 1;
}

void SplineController::ShopItemPrev() {
    if (IsTripInProgress) return;
    Debug::Log("@@ --PREV-- Spline Coroutine");
    StartCoroutine(MoveFollower(spline::Direction::Backward));
    IsTripInProgress = true;
    _itemCount -= 1;
}

// Following is switched on twice, 0.1 s apart. The second switch-on must find the step still under way, or it
// would send the camera on past the stop it just reached: the scene's follower needs longer than 0.1 s for
// the 3 units between two stops.
Routine SplineController::MoveFollower(spline::Direction direction) {
    if (!_follower) co_return;
    _follower->SetDirection(direction);
    co_await WaitForSeconds{0.1f};
    if (!_follower) co_return;
    _follower->SetFollow(true);
    co_await WaitForSeconds{0.1f};
    if (!_follower) co_return;
    _follower->SetFollow(true);
    co_await NextFrame{};
}

// A step ends at the next node in the direction of travel: there is a node at every stop.
void SplineController::OnNodePassed() {
    _follower->SetFollow(false);
    Debug::Log("@@ OnNodePassed() IsTripInProgress FALSE");
    IsTripInProgress = false;
}

void SplineController::OnGoToMainView() {
    if (!IsOn(_splineShop)) return;
    StartCoroutine(ResetSplineDistance(nullptr));
    _follower->SetDirection(spline::Direction::Forward);
    GenerateSplineToMain([this] { StartReturnTrip(); });
}

void SplineController::StartReturnTrip() {
    if (!_follower) return;
    _follower->SetSpline(_splineToMain.get());
    _follower->SetFollow(true);
    const float yaw = _mainCamera ? EulerAnglesOf(_mainCamera->transform().rotation()).y : 0.0f;
    StartCoroutine(RotateCamY(yaw, _mainViewYaw));
}

void SplineController::GenerateSplineToMain(std::function<void()> callback) {
    // Only the newest return path is ever followed; the older ones would pile up with every visit.
    if (_splineToMain) engine().Destroy(&_splineToMain->gameObject());
    engine::GameObject* obj = engine().CreateObject("splineToMain");
    obj->transform().setPosition(transform().position());
    _splineToMain = obj->AddComponent<spline::SplinePath>();
    // The shop keeps the count within its row; an index past either end would read outside the stops.
    int stop = _itemCount;
    if (stop < 0 || stop >= kShopStopCount) {
        Debug::LogError("SPLINE: no shop stop " + std::to_string(stop) + ", returning from the nearest one");
        stop = std::clamp(stop, 0, kShopStopCount - 1);
    }
    _splineToMain->SetPoints({ShopStop(stop), kMainViewPoint});
    StartCoroutine(RunAfter(0.3f, std::move(callback)));
}

Routine SplineController::RotateCamY(float from, float to) {
    const float step = to <= from ? -1.0f : 1.0f;
    for (float i = from; step < 0 ? i >= to : i <= to; i += step) {
        if (!_mainCamera) co_return;
        engine::Transform& camera = _mainCamera->transform();
        const engine::Vec3 euler = EulerAnglesOf(camera.rotation());
        camera.setRotation(engine::Quat::Euler(euler.x, i, euler.z));
        co_await NextFrame{};
    }
}

// Euler angles are applied z, then x, then y (Quat::Euler), so the forward vector carries pitch and yaw and
// the right and up vectors' heights carry the roll.
engine::Vec3 SplineController::EulerAnglesOf(engine::Quat q) {
    const engine::Vec3 f = q * engine::Vec3::forward(), r = q * engine::Vec3::right(), u = q * engine::Vec3::up();
    const float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
    const float yaw = std::atan2(f.x, f.z);
    const float roll = std::atan2(r.y, u.y);
    return {Degrees0To360(pitch), Degrees0To360(yaw), Degrees0To360(roll)};
}
