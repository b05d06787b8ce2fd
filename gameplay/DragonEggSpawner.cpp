/*
 * Chooses by stored health which model stands under the wrapper, and keeps the bars in step with
 * it. Start finds the wrapper first, since nothing can be placed without one; Initialize then
 * settles the kind, looks up its entry, checks its saved state and places egg or dragon. Cracking
 * swaps the egg for the dragon without another Initialize, while closing the shop clears both
 * models and runs it again. The current egg is static, so the feedback and tap components reach
 * the same entry without a reference to this one.
 */
#include "gameplay/DragonEggSpawner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "context/CommonUtils.h"
#include "context/Store.h"
#include "core/Messenger.h"
#include "gameplay/FeedBar.h"
#include "gameplay/HealthBar.h"
#include "gameplay/LevelManager.h"
#include "persistence/CONS.h"
#include "persistence/SavedValues.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "services/AnalyticsUtils.h"

using engine::Debug;

void DragonEggSpawner::OnEnable() {
    Messenger::AddListener(MessengerKeys::DragonEggCracked, this, &DragonEggSpawner::OnDragonEggCracked);
    Messenger::AddListener(MessengerKeys::CameraGoToMainView, this, &DragonEggSpawner::OnEggShopClosed);
}

void DragonEggSpawner::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::DragonEggCracked, this, &DragonEggSpawner::OnDragonEggCracked);
    Messenger::RemoveListener(MessengerKeys::CameraGoToMainView, this, &DragonEggSpawner::OnEggShopClosed);
}

// A missing wrapper throws out of here, which ends the start step before anything is placed.
void DragonEggSpawner::Start() {
    FindParentWrapper();
    Initialize();
}

void DragonEggSpawner::FindParentWrapper() {
    _parentWrapper = CommonUtils::FindGameObjectInHierarchy(_DRAGON_EGG_WRAPPER);
}

void DragonEggSpawner::Initialize() {
    // Leaving here keeps the static egg of an earlier scene as it was, whereas a failed lookup
    // further down has already emptied it.
    if (!_dragonEggSetup) {
        Debug::LogError("DragonEggSetup is not assigned!");
        return;
    }
    _selectedEggType = SelectedKindInCatalogue();
    _currentDragonEgg = _dragonEggSetup->GetDragonEgg(_selectedEggType);
    if (!_currentDragonEgg) {
        Debug::LogError("Failed to get DragonEgg from setup!");
        return;
    }
    // Must come before the health is read: a stored -5 becomes the maximum here and gives an egg,
    // where unchecked it would pass the test below and give a dragon.
    _currentDragonEgg->CheckSavedState();
    if (_currentDragonEgg->GetCurrentHealth() <= 0) {
        SpawnDragonInGameView();
        if (HealthBar::Instance) HealthBar::Instance->gameObject().SetActive(false);
        InitializeFeedBar();
    } else {
        SpawnEggInGameView();
        if (FeedBar::Instance) FeedBar::Instance->gameObject().SetActive(false);
        InitializeHealthBar();
    }
}

// The shop selects only kinds of the catalogue; any other number would leave the wrapper without an egg to tap
// for good, so the egg of a fresh install takes its place.
EGG_TYPE DragonEggSpawner::SelectedKindInCatalogue() {
    const EGG_TYPE selected = CommonUtils::GetEggType(CONS::SELECTED_EGG);
    const auto& eggs = _dragonEggSetup->GetAllDragonEggs();
    if (std::any_of(eggs.begin(), eggs.end(), [&](const auto& egg) { return egg && egg->GetEggType() == selected; }))
        return selected;
    // Logged before the store is overwritten, because the message reads the rejected number back
    // from it.
    SavedValues::LogReplaced(CONS::SELECTED_EGG, std::to_string(Store().GetLong(CONS::SELECTED_EGG)),
                             "is no egg of the catalogue", std::to_string(int(EGG_TYPE::GOLD)) + " (GOLD)");
    CommonUtils::SetEggType(CONS::SELECTED_EGG, EGG_TYPE::GOLD);
    return EGG_TYPE::GOLD;
}

engine::GameObject* DragonEggSpawner::SpawnUnderWrapper(const engine::TemplatePtr& prefab, const char* name) {
    if (!_currentDragonEgg || !_parentWrapper) {
        Debug::LogError("CurrentDragonEgg or _parentWrapper is null!");
        return nullptr;
    }
    if (!prefab) {
        Debug::LogError(std::string("DragonEgg ") + EggTypeName(_currentDragonEgg->GetEggType()) +
                        " has no model for " + name);
        return nullptr;
    }
    engine::GameObject* copy = engine().Instantiate(*prefab, &_parentWrapper->transform(), false);
    // DragonTapController knows the dragon by this name, so a copy left with another name could
    // not be fed.
    copy->setName(name);
    return copy;
}

void DragonEggSpawner::SpawnEggInGameView() {
    // With no current egg a null template is passed, and SpawnUnderWrapper logs the missing egg
    // before it looks at the template.
    engine::GameObject* egg =
        SpawnUnderWrapper(_currentDragonEgg ? _currentDragonEgg->GetEggPrefab() : nullptr, CONS::PLAYER_EGG);
    if (!egg) return;
    _dragonEggSpawned = egg;
    if (auto* animator = egg->GetComponent<engine::Animator>()) animator->applyRootMotion = false;
    RotateGoldEgg();
}

void DragonEggSpawner::RotateGoldEgg() {
    // The current egg needs no null test here: this runs only after a successful spawn, which has
    // already checked it.
    if (_currentDragonEgg->GetEggType() != EGG_TYPE::GOLD || !_dragonEggSpawned) return;
    engine::Transform& egg = _dragonEggSpawned->transform();
    if (egg.childCount() > 1) egg.GetChild(1)->Rotate({0, 0, -167});
}

void DragonEggSpawner::SpawnDragonInGameView() {
    engine::GameObject* dragon =
        SpawnUnderWrapper(_currentDragonEgg ? _currentDragonEgg->GetDragonPrefab() : nullptr, CONS::PLAYER_DRAGON);
    if (dragon) _dragonSpawned = dragon;
}

void DragonEggSpawner::InitializeHealthBar() {
    if (!HealthBar::Instance) {
        Debug::LogError("HealthBar.Instance is null!");
        return;
    }
    HealthBar::Instance->gameObject().SetActive(true);
    HealthBar::Instance->SetMaxPoints(_currentDragonEgg->GetMaxHealth());
    HealthBar::Instance->SetCurrentPoints(_currentDragonEgg->GetCurrentHealth());
}

void DragonEggSpawner::InitializeFeedBar() {
    if (!_feedBar) {
        Debug::LogError("FeedBar is not assigned!");
        return;
    }
    _feedBar->gameObject().SetActive(true);
    _feedBar->SetCurrentAndMaxPointsDash(_currentDragonEgg->GetCurrentFeed(), _currentDragonEgg->GetMaxFeed());
}

void DragonEggSpawner::OnDragonEggCracked() {
    // TakeDamage has stored a health of 0 before this message goes out, so a later Initialize for
    // this egg places the dragon. The level rises first because the label below reads it.
    LevelManager::LevelUp();
    if (HealthBar::Instance) HealthBar::Instance->SetLevelText(std::to_string(LevelManager::GetPlayerLevel()));
    if (_explosionParticle && _currentDragonEgg) {
        // The colour is set before Play so that the burst's first particles already carry it.
        _explosionParticle->startColor = _currentDragonEgg->GetParticleColor();
        _explosionParticle->Play();
    }
    SpawnDragonInGameView();
    if (HealthBar::Instance) HealthBar::Instance->gameObject().SetActive(false);
    if (_currentDragonEgg) InitializeFeedBar();
    // The object goes at the end of the frame, so the tap that cracked it still finishes its feedback on it.
    if (_dragonEggSpawned) engine().Destroy(_dragonEggSpawned.get());
    AnalyticsUtils::LogEvent("MAIN_dragon_egg_cracked", "egg_type", EggTypeName(_selectedEggType));
}

void DragonEggSpawner::OnEggShopClosed() {
    // Both models are cleared before Initialize places one, or the old would stay beside the new.
    // The shop may have changed the kind, so the selection is read again.
    if (_dragonEggSpawned) engine().Destroy(_dragonEggSpawned.get());
    if (_dragonSpawned) engine().Destroy(_dragonSpawned.get());
    Initialize();
}

void DragonEggSpawner::ResetStatics() {
    _parentWrapper.reset();
    _currentDragonEgg.reset();
    _selectedEggType = EGG_TYPE::GOLD;
}

// Statics outlive the component, so this registration hands the engine the function that clears
// them.
static const engine::StaticReset kReset{"DragonEggSpawner", &DragonEggSpawner::ResetStatics};
