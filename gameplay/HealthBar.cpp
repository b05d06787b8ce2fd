/*
 * Shows the current egg's health and the player level. The two are refreshed separately: health on
 * each DragonEggTakeDamage message while the component is enabled, the level only when
 * UpdateLevelBar is called, as Start does.
 */
#include "gameplay/HealthBar.h"

#include <exception>
#include <string>

#include "core/Messenger.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

engine::Ref<HealthBar> HealthBar::Instance;
static const engine::StaticReset kReset{"HealthBar", &HealthBar::ResetStatics};

void HealthBar::Awake() {
    // The first bar keeps Instance; a later one logs an error and destroys its own object.
    if (Instance && Instance.get() != this) {
        engine::Debug::LogError("Multiple instances of HealthBar detected!");
        engine().Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void HealthBar::OnEnable() {
    Messenger::AddListener(MessengerKeys::DragonEggTakeDamage, this, &HealthBar::OnDragonEggTakeDamage);
}

void HealthBar::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::DragonEggTakeDamage, this, &HealthBar::OnDragonEggTakeDamage);
}

void HealthBar::UpdateLevelBar() {
    // The level is read and turned into text before the label is touched, so a throw on the way
    // cannot change it.
    try {
        SetLevelText(std::to_string(LevelManager::GetPlayerLevel()));
    } catch (const std::exception& e) {
        engine::Debug::LogException(e.what());
        engine::Debug::LogError(e.what());
    }
}

void HealthBar::OnDragonEggTakeDamage() {
    // With no current egg the bar keeps its last reading.
    if (const auto& egg = DragonEggSpawner::CurrentDragonEgg()) SetCurrentPoints(egg->GetCurrentHealth());
}
