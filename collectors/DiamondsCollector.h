#pragma once
// The diamonds wallet: the player's diamond count, saved on every SavePlayer and shown through
// DiamondsUpdateUI, plus the daily reward of one diamond when the game starts more than RewardAfterTime
// after the previous reward. Like the coins collector it survives scene loads and a copy removes itself,
// so the daily rule runs once per launch.
#include <chrono>

#include "collectors/Collector.h"
#include "core/Saturate.h"
#include "platform/engine/Object.h"

class DiamondsCollector : public Collector {
public:
    using TimeSpan = std::chrono::milliseconds;

    static engine::Ref<DiamondsCollector> Instance;

    int GetDiamonds() const { return _stash; }
    int SetDiamonds(int v);
    // v may be negative: callers that spend check the balance themselves.
    int AddDiamonds(int v);
    // A negative count is refused (result 0, nothing broadcast).
    int SetStockpiledStash(int v) override;

    void Initialize() override;
    void LoadData() override;
    void SaveData() override;
    // The daily reward.
    void GenerateStashInBackground() override;
    bool ShouldPlayerGetRewardAfterTime(TimeSpan time);

    // Developer operations.
    void TestAddDiamonds() { SetStockpiledStash(SaturatingAdd(_stash, testAddToStash)); }
    void ResetDiamonds() { Reset(); }

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics() { Instance.reset(); }

private:
    TimeSpan RewardAfterTime() const { return _rewardAfterTime; }

    // A day less four and a half minutes, so that a player who starts the game at about the same hour
    // every day never misses a reward by a few seconds.
    TimeSpan _rewardAfterTime = std::chrono::hours(23) + std::chrono::minutes(55) + std::chrono::seconds(30);
};
