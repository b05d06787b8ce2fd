#include "gameplay/CandyConeSpawnManager.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "core/Messenger.h"
#include "gameplay/PlusDiamonds.h"
#include "gameplay/PlusSpawner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/RectTransform.h"

namespace {
// Steps of one rise; a pickup that has not left the canvas by then stays where it is.
constexpr int kLastRiseStep = 300;
constexpr float kRiseStepSeconds = 0.01f;
}  // namespace

CandyConeSpawnManager::Pickups CandyConeSpawnManager::PickupsForRoll(int r, int diamondChance, int candyCaneChance) {
    return {diamondChance >= r, candyCaneChance >= r};
}

float CandyConeSpawnManager::RoundHalfToEven(float x) {
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(x);
    std::fesetround(mode);
    return rounded;
}

void CandyConeSpawnManager::OnEnable() {
    Messenger::AddListener(MessengerKeys::CandyConeSpawn, this, &CandyConeSpawnManager::OnCandyConeSpawn);
}

void CandyConeSpawnManager::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::CandyConeSpawn, this, &CandyConeSpawnManager::OnCandyConeSpawn);
}

void CandyConeSpawnManager::OnCandyConeSpawn() {
    const int r = engine::Random::Range(1, 101);
    const Pickups pickups = PickupsForRoll(r, diamondSpawnChance, candyCaneSpawnChance);
    if (pickups.diamond) SpawnPrefab(_diamondPrefab);
    if (pickups.candyCane) SpawnPrefab(_candyCanePrefab);
}

void CandyConeSpawnManager::SpawnPrefab(const engine::TemplatePtr& prefab) {
    if (!prefab) {
        engine::Debug::LogError("CandyConeSpawnManager: a pickup template is missing");
        return;
    }
    MakeRoomForOne();
    engine::GameObject* pickup = engine().Instantiate(*prefab, &transform());
    const engine::Rect area = engine::LocalRectOf(gameObject());
    const float x = RoundHalfToEven(engine::Random::Range(-area.width / 2, area.width / 2));
    const float y = engine::Random::Range(-area.height / 2, area.height / 2);
    pickup->transform().setLocalPosition({x, y, 0});
    StartCoroutine(BubleSpawnedGO(pickup));
}

std::vector<engine::GameObject*> CandyConeSpawnManager::RisingPickups() {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& go = child->gameObject();
        auto* pickup = go.GetComponent<PlusSpawner>();
        if (pickup && !pickup->clicked && !go.destroyPending()) out.push_back(&go);
    }
    return out;
}

// The oldest is the highest, the one nearest to leaving anyway. A candy cane gives nothing when tapped, so
// one goes before any diamond, which the player may still be reaching for.
void CandyConeSpawnManager::MakeRoomForOne() {
    if (maxPickupsOnScreen < 1) return;
    std::vector<engine::GameObject*> rising = RisingPickups();
    while (int(rising.size()) >= maxPickupsOnScreen) {
        auto victim = std::find_if(rising.begin(), rising.end(),
                                   [](engine::GameObject* go) { return !go->GetComponent<PlusDiamonds>(); });
        if (victim == rising.end()) victim = rising.begin();
        engine().Destroy(*victim);
        rising.erase(victim);
    }
}

namespace {

bool OnScreen(engine::GameObject& pickup) {
    auto* rt = pickup.GetComponent<engine::RectTransform>();
    if (!rt) return true;
    const engine::Rect r = rt->GetScreenRect();
    const engine::Application& app = pickup.engine().application();
    return r.x < float(app.screenWidth) && r.x + r.width > 0 && r.y < float(app.screenHeight) && r.y + r.height > 0;
}

}  // namespace

engine::Routine CandyConeSpawnManager::BubleSpawnedGO(engine::Ref<engine::GameObject> pickup) {
    if (!pickup) co_return;
    if (!_canvasParent) {
        engine::Debug::LogError("CandyConeSpawnManager: there is no canvas for the pickups to rise in");
        co_return;
    }
    // The canvas's world placement and the pickup's local one are compared as they are, so a pickup is
    // removed only once it is well past the top edge, never while it can still be seen.
    const float canvasHalfHeight = engine::LocalRectOf(*_canvasParent).height * 0.5f;
    const float canvasY = _canvasParent->transform().position().y;
    const float driftSign = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    const float pickupHalfHeight = engine::LocalRectOf(*pickup).height * 0.5f;
    for (int step = 0; step <= kLastRiseStep; ++step) {
        const int drift = engine::Random::Range(1, 3);
        // One look-up per step: each one locks the reference's shared token.
        engine::GameObject* go = pickup.get();
        if (!go) co_return;
        engine::Transform& t = go->transform();
        const engine::Vec3 p = t.localPosition();
        t.setLocalPosition({p.x + float(drift) * driftSign, p.y + yMoveOffset, 0});
        if (canvasY + canvasHalfHeight < p.y - pickupHalfHeight) {
            engine().Destroy(go);
            co_return;
        }
        co_await engine::WaitForSeconds{kRiseStepSeconds};
    }
    // The rise is over. A pickup that has left the screen by then would stay in the scene for good: one more
    // object for every later press to walk and every frame to keep. One still in sight stays where it is.
    engine::GameObject* go = pickup.get();
    if (go && !OnScreen(*go)) engine().Destroy(go);
}
