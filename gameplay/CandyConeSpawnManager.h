#pragma once
// Bonus pickups: every egg tap may release a diamond, a candy cane or both into the interface. Each pickup
// appears at a random spot of the spawn area (this component's rectangle) and bubbles upwards, drifting
// sideways, until it passes the top of the canvas or is tapped (PlusSpawner, PlusDiamonds).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

class CandyConeSpawnManager : public engine::Component {
public:
    struct Pickups {
        bool diamond = false;
        bool candyCane = false;
    };
    // What one roll r (1 to 100) releases: each pickup whose chance in percent is at least r.
    static Pickups PickupsForRoll(int r, int diamondChance, int candyCaneChance);
    // The spawn column: to the nearest whole unit, halves to the even one (2.5 gives 2, 3.5 gives 4).
    static float RoundHalfToEven(float x);

    void OnEnable() override;
    void OnDisable() override;

    void OnCandyConeSpawn();

    // Scene set-up.
    engine::TemplatePtr _diamondPrefab;
    engine::TemplatePtr _candyCanePrefab;
    engine::Ref<engine::GameObject> _canvasParent;  // its top edge ends a pickup's rise
    float yMoveOffset = 6;                          // rise per step, in the pickup's local units
    int diamondSpawnChance = 10;                    // percent per egg tap
    int candyCaneSpawnChance = 20;
    // Pickups rising at once, not counting burst ones. Quick tapping would otherwise heap them over the egg;
    // at the limit a new one takes the place of the oldest, a candy cane before a diamond. 0: no limit.
    int maxPickupsOnScreen = 8;

    // The pickups still whole (not tapped, not going), oldest first.
    std::vector<engine::GameObject*> RisingPickups();

private:
    void SpawnPrefab(const engine::TemplatePtr& prefab);
    void MakeRoomForOne();
    engine::Routine BubleSpawnedGO(engine::Ref<engine::GameObject> pickup);
};
