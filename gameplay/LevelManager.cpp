#include "gameplay/LevelManager.h"

#include "gameplay/Saturate.h"
#include "gameplay/StoreAccess.h"
#include "persistence/CONS.h"

int LevelManager::GetPlayerLevel() { return GameplayStore().GetInt(CONS::PLAYER_LEVEL).value_or(_playerLevel); }

void LevelManager::LevelUp() {
    _playerLevel = SaturatingAdd(GetPlayerLevel(), 1);
    GameplayStore().SetInt(CONS::PLAYER_LEVEL, _playerLevel);
}
