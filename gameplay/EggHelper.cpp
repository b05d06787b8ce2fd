/*
 * Passes a tap switch on to the egg and the dragon in play, through two shared static references
 * that are filled on first use and emptied by the static reset.
 */
#include "gameplay/EggHelper.h"

#include "context/Store.h"
#include "gameplay/DragonTapController.h"
#include "gameplay/TapController.h"
#include "persistence/CONS.h"
#include "persistence/OfflineTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

static const engine::StaticReset kReset{"EggHelper", &EggHelper::ResetStatics};

int EggHelper::GetOfflineTimeInMinutes() { return OfflineMinutes(Store()); }

void EggHelper::AllowTappingOnCurrentEgg(bool state) {
    if (!_egg) _egg = engine::Engine::Current()->Find(CONS::PLAYER_EGG);
    if (!_egg) return;
    // The reference holds the egg's game object, not the component, so the tap component is looked
    // up on every call and an egg without one is left as it is.
    if (auto* tap = _egg->GetComponent<TapController>()) tap->isTappable = state;
}

void EggHelper::AllowTappingOnCurrentDragon(bool state) {
    if (!_dragon) _dragon = engine::Engine::Current()->FindObjectOfType<DragonTapController>();
    if (_dragon) _dragon->SetIsTappable(state);
}
