#pragma once
// What the coins collector and the diamonds wallet share: one integer stash, and the start-up order
// (load the saved state, then apply what accrued while the game was closed).
#include <cstdint>

#include "platform/engine/Component.h"

class Collector : public engine::Component {
public:
    int GetStockpiledStash() const { return _stash; }
    int AddToStockpiledStash(int v);
    virtual int SetStockpiledStash(int v);
    void AddToStash(int v);
    void Reset();
    // Developer operation: the stash becomes testAddToStash.
    void SetStash() { _stash = testAddToStash; }

    virtual void LoadData() = 0;
    virtual void SaveData() = 0;
    virtual void GenerateStashInBackground() = 0;
    virtual void Initialize() = 0;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // A save that comes before the collector has loaded (a quit in the very first frame) leaves the stored
    // state alone instead of overwriting it with unloaded values.
    void OnSavePlayer() {
        if (_loaded) SaveData();
    }

    int testAddToStash = 5;
    int initialStash = 0;

protected:
    int _stash = 0;

private:
    bool _loaded = false;
};
