/*
 * Feeds the dragon in play when a press lands on it: Update tests what the pointer hits, passes
 * the feed to the shared egg and reports the gain through OnDragonTapped, then throws a piece of
 * food and plays the eating sound.
 */
#include "gameplay/DragonTapController.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/TapRay.h"
#include "persistence/CONS.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"

void DragonTapController::Start() {
    _isTappable = true;
    _animator = GetComponent<engine::Animator>();
}

void DragonTapController::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || !_isTappable) return;
    if (!PointerHitsDragon()) return;
    engine::Debug::Log("Dragon Tap");
    const DragonEggSetup::Entry& egg = DragonEggSpawner::CurrentDragonEgg();
    const int before = egg->GetCurrentFeed();
    if (before >= egg->GetMaxFeed()) {
        OnDragonTapped.Emit(0);
        return;
    }
    egg->Feed(kFeedPerTap);
    // Feed stops at the maximum, so the gain can be smaller: at 95 of 100, a feed of 10 emits 5.
    OnDragonTapped.Emit(std::max(0, egg->GetCurrentFeed() - before));
    ThrowFood();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->eat, 1.0f);
}

bool DragonTapController::PointerHitsDragon() const {
    engine::GameObject* hit = TapRay::FirstHit(engine::Input::mousePosition());
    // Update dereferences the current egg without a test of its own, relying on this one.
    return hit && DragonEggSpawner::CurrentDragonEgg() && hit->name() == CONS::PLAYER_DRAGON;
}

void DragonTapController::ThrowFood() {
    if (_food.empty()) return;
    const engine::TemplatePtr& piece = _food[engine::Random::Range(0, int(_food.size()))];
    const int x = engine::Random::Range(-5, 5);
    if (piece) engine().Instantiate(*piece, {float(x), 0, 0}, engine::Quat::identity());
}

void DragonTapController::Jump() {
    if (!_animator) return;
    // State 1 becomes 2; any other value becomes 1.
    _animator->SetInteger("State", _animator->GetInteger("State") == 1 ? 2 : 1);
}
