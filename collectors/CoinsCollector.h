#pragma once
// The idle coins collector: once unlocked it adds _coinsPerMinute to its stash every tick until the stash
// reaches the capacity, and at start-up it adds what it would have earned while the game was closed.
// One collector lives for the whole run; it survives scene loads so that its tick keeps running in both
// scenes, and a copy made by loading the main scene again removes itself.
#include "collectors/Collector.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class CoinsCollector : public Collector {
public:
    static engine::Ref<CoinsCollector> Instance;

    int GetCoins() const { return _stash; }
    int GetMaxCoinsCapacity() const { return _maxCoinsCapacity; }
    int ExtendCapacity(int v);
    int GetCoinsPerMinute() const { return _coinsPerMinute; }
    int AddCoinsPerMinute(int v);

    bool IsEnabled() const { return _isEnabled; }
    // Persists the flag. Unlocking (also when already unlocked) restarts the tick, whose first tick runs
    // inside this call; locking lets the running tick end at its next turn.
    void SetIsEnabled(bool value);

    void Initialize() override;
    void LoadData() override;
    void SaveData() override;
    void GenerateStashInBackground() override;
    // Developer operation: the stash becomes testAddToStash.
    void SetCoins() { _stash = testAddToStash; }

    void Awake() override;
    void OnDestroy() override;

    // Scene set-up.
    int _initialMaxCoinsCapacity = 300;
    int _initialCoinsPerMinute = 2;
    int _coinsTickTimeInSeconds = 60;

    static void ResetStatics() { Instance.reset(); }

private:
    engine::Routine GenerateCoinsForeground();

    int _maxCoinsCapacity = 0;
    int _coinsPerMinute = 0;
    bool _isEnabled = false;
};
