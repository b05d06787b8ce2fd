/*
 * Keeps the diamond count in _stash and broadcasts DiamondsUpdateUI when it is set, so that
 * displays read the number back through Instance. Initialize loads the saved count and then runs
 * the daily check, which adds one diamond when the last reward is old enough. The check writes the
 * new reward time to the store itself; SaveData writes the count.
 */
#include "collectors/DiamondsCollector.h"

#include "collectors/RewardTimeText.h"
#include "context/AwayReport.h"
#include "context/Store.h"
#include "core/Messenger.h"
#include "core/Saturate.h"
#include "persistence/CONS.h"
#include "persistence/ClockGuard.h"
#include "persistence/DataHelper.h"
#include "persistence/SavedValues.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

engine::Ref<DiamondsCollector> DiamondsCollector::Instance;
static const engine::StaticReset kReset{"DiamondsCollector", &DiamondsCollector::ResetStatics};

void DiamondsCollector::Awake() {
    if (Instance && Instance.get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine().DontDestroyOnLoad(&gameObject());
}

void DiamondsCollector::OnDestroy() {
    // A duplicate destroyed by Awake must leave the surviving wallet registered.
    if (Instance.get() == this) Instance.reset();
}

int DiamondsCollector::SetDiamonds(int v) {
    _stash = v;
    Messenger::Broadcast(MessengerKeys::DiamondsUpdateUI);
    return v;
}

int DiamondsCollector::AddDiamonds(int v) {
    _stash = SaturatingAdd(_stash, v);
    Messenger::Broadcast(MessengerKeys::DiamondsUpdateUI);
    return _stash;
}

int DiamondsCollector::SetStockpiledStash(int v) {
    if (v < 0) return 0;
    _stash = v;
    Messenger::Broadcast(MessengerKeys::DiamondsUpdateUI);
    return v;
}

void DiamondsCollector::Initialize() {
    // The load must come first: it overwrites _stash, so a reward given before it would be lost.
    LoadData();
    GenerateStashInBackground();
}

void DiamondsCollector::LoadData() {
    SetStockpiledStash(SavedValues::IntOr(Store(), CONS::DIAMONDS_COUNT, initialStash, 0));
}

void DiamondsCollector::SaveData() { Store().SetInt(CONS::DIAMONDS_COUNT, _stash); }

bool DiamondsCollector::ShouldPlayerGetRewardAfterTime(TimeSpan time) {
    const std::string text = Store().GetString(CONS::LAST_DIAMONDS_REWARDED_TIME, "");
    // Without a saved time the reward is due at once.
    if (text.empty()) return true;
    engine::Debug::Log("@@ savedDate " + text);
    const std::optional<engine::DateTime> saved = ParseRewardTime(text);
    if (!saved) {
        engine::Debug::Log(
            "@@ The time of the last daily reward cannot be read as a date and time, so the reward is "
            "given now and the time is written again");
        return true;
    }
    const engine::DateTime now = engine().clock().Now();
    const int64_t diffMs = (now.ToUnixSeconds() - saved->ToUnixSeconds()) * 1000 + now.millisecond;
    engine::Debug::Log("@@ diff: " + FormatTimeSpan(diffMs));
    // Reaching the limit is not enough: with the default of 23:55:30, or 86,130,000 ms, a
    // difference of exactly that gives false and one millisecond more gives true. A saved time in
    // the future makes the difference negative, so no reward is due.
    return diffMs > time.count();
}

void DiamondsCollector::GenerateStashInBackground() {
    // With the clock set back the reward time means nothing; the next honest start decides.
    if (ClockGuard::ClockWentBack()) return;
    if (!ShouldPlayerGetRewardAfterTime(RewardAfterTime())) return;
    Store().SetString(CONS::LAST_DIAMONDS_REWARDED_TIME, FormatRewardTime(engine().clock().Now()));
    SetStockpiledStash(SaturatingAdd(_stash, 1));
    AwayReport::RecordDailyDiamond();
    Messenger::Broadcast(MessengerKeys::DiamondsDailyRewarded);
}
