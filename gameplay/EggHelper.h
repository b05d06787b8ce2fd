#pragma once
// Offline time: how long the game was closed, measured from the save time stamped in "PAUSE_QUIT_TIME";
// and the switches for tapping on the egg and the dragon in play.
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
class DragonTapController;

class EggHelper {
public:
    // Whole minutes from the last save to now, or 0 when no save time is stored. Both times are 32-bit floats,
    // so they move in steps of 128 s and the result runs 0, 2, 4, 6, 8, 10, 12, 14, 17, ... A clock set back
    // since the save gives a negative number; each caller decides what that means.
    static int GetOfflineTimeInMinutes();

    // Switch the taps on the egg and the dragon in play off while something covers them (a popup, the power-up
    // panel) and on again after. Each finds its object once and keeps it until that object is destroyed; with
    // nothing to find they do nothing.
    static void AllowTappingOnCurrentEgg(bool state);
    static void AllowTappingOnCurrentDragon(bool state);

    static void ResetStatics() {
        _egg.reset();
        _dragon.reset();
    }

private:
    static inline engine::Ref<engine::GameObject> _egg;
    static inline engine::Ref<DragonTapController> _dragon;
};
