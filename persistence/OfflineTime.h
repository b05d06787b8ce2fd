#pragma once
// How long the game was closed, measured from the save time stamped in "PAUSE_QUIT_TIME".
class DataHelper;

// Whole minutes from the last save to now, or 0 when no save time is stored. Both times are 32-bit floats,
// so they move in steps of 128 s and the result runs 0, 2, 4, 6, 8, 10, 12, 14, 17, ... A clock set back
// since the save gives a negative number; each caller decides what that means. A start whose clock reads
// earlier than the latest time the game has seen (ClockGuard) gives 0.
int OfflineMinutes(const DataHelper& store);
