#pragma once
// The collector screen's fill bar: the stash against the capacity ("stash/capacity"), refilled from the
// collector on every tick. One bar at a time: a second one destroys itself.
#include "gameplay/LevelBar.h"
#include "platform/engine/Object.h"

class CoinsBar : public LevelBar {
public:
    static CoinsBar* Instance() { return _instance.get(); }

    void OnUpdateCoinsBar();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void ResetStatics() { _instance.reset(); }

private:
    static engine::Ref<CoinsBar> _instance;
};
