#pragma once
// The player level: one more for every egg cracked, kept across runs under "PLAYER_LEVEL".
class LevelManager {
public:
    // The stored level, or the level of this process when none is stored (1 on a fresh install).
    static int GetPlayerLevel();
    static void LevelUp();

    static void ResetStatics() { _playerLevel = 1; }

private:
    static inline int _playerLevel = 1;
};
