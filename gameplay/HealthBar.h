#pragma once
// The egg's health under the egg, with the player level beside it. It follows every hit on the egg.
#include "gameplay/LevelBar.h"

class HealthBar : public LevelBar {
public:
    static engine::Ref<HealthBar> Instance;

    // Shows the player level; a failure to read it is logged and leaves the text as it was.
    void UpdateLevelBar();
    void OnDragonEggTakeDamage();

    void Awake() override;
    void OnEnable() override;
    void Start() override { UpdateLevelBar(); }
    void OnDisable() override;

    static void ResetStatics() { Instance.reset(); }
};
