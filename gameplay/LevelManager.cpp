/*
 * Keeps the level in the store, with a static copy that answers when the store has none.
 */
#include "gameplay/LevelManager.h"

#include "context/Store.h"
#include "core/Saturate.h"
#include "persistence/CONS.h"
#include "platform/engine/StaticReset.h"

static const engine::StaticReset kReset{"LevelManager", &LevelManager::ResetStatics};

int LevelManager::GetPlayerLevel() { return Store().GetInt(CONS::PLAYER_LEVEL).value_or(_playerLevel); }

void LevelManager::LevelUp() {
    // Counts on from the stored level, not from the copy, which starts at 1 in each process: a
    // stored 7 becomes 8.
    _playerLevel = SaturatingAdd(GetPlayerLevel(), 1);
    Store().SetInt(CONS::PLAYER_LEVEL, _playerLevel);
}
