#include "gameplay/StatisticsTracker.h"

#include "collectors/DiamondsCollector.h"
#include "context/Store.h"
#include "core/Messenger.h"
#include "gameplay/GameManager.h"
#include "persistence/CONS.h"
#include "persistence/ClockGuard.h"
#include "persistence/PlayerStatistics.h"
#include "platform/engine/Engine.h"

namespace {

int64_t AddCapped(int64_t total, int64_t more) { return more > INT64_MAX - total ? INT64_MAX : total + more; }

void AddRise(int64_t& total, std::optional<int64_t>& last, int64_t now) {
    if (last && now > *last) total = AddCapped(total, now - *last);
    last = now;
}

int64_t FeedAmount() { return Store().GetInt(CONS::FEED_AMOUNT).value_or(0); }

}  // namespace

void StatisticsTracker::OnEnable() {
    Messenger::AddListener(MessengerKeys::CandyConeSpawn, this, &StatisticsTracker::OnTap);
    Messenger::AddListener(MessengerKeys::DragonEggCracked, this, &StatisticsTracker::OnCracked);
    Messenger::AddListener(MessengerKeys::UpdateCoinsCounterUI, this, &StatisticsTracker::OnCoins);
    Messenger::AddListener(MessengerKeys::LoadPlayer, this, &StatisticsTracker::OnCoinsLoaded);
    Messenger::AddListener(MessengerKeys::DiamondsUpdateUI, this, &StatisticsTracker::OnDiamonds);
    Messenger::AddListener(MessengerKeys::DragonFeed, this, &StatisticsTracker::OnFeed);
    Messenger::AddListener(MessengerKeys::SavePlayer, this, &StatisticsTracker::OnSave);
}

void StatisticsTracker::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::CandyConeSpawn, this, &StatisticsTracker::OnTap);
    Messenger::RemoveListener(MessengerKeys::DragonEggCracked, this, &StatisticsTracker::OnCracked);
    Messenger::RemoveListener(MessengerKeys::UpdateCoinsCounterUI, this, &StatisticsTracker::OnCoins);
    Messenger::RemoveListener(MessengerKeys::LoadPlayer, this, &StatisticsTracker::OnCoinsLoaded);
    Messenger::RemoveListener(MessengerKeys::DiamondsUpdateUI, this, &StatisticsTracker::OnDiamonds);
    Messenger::RemoveListener(MessengerKeys::DragonFeed, this, &StatisticsTracker::OnFeed);
    Messenger::RemoveListener(MessengerKeys::SavePlayer, this, &StatisticsTracker::OnSave);
}

void StatisticsTracker::Update() { PlayerStatistics::Edit().secondsPlayed += engine().time().deltaTime; }

void StatisticsTracker::OnTap() {
    Statistics& s = PlayerStatistics::Edit();
    s.taps = AddCapped(s.taps, 1);
}

void StatisticsTracker::OnCracked() {
    Statistics& s = PlayerStatistics::Edit();
    s.eggsCracked = AddCapped(s.eggsCracked, 1);
}

// The economy announces its coins while it loads them, before it says the player is loaded; from then on
// every rise is coins earned (taps, pickups, the collector).
void StatisticsTracker::OnCoins() {
    if (!_coins) return;
    AddRise(PlayerStatistics::Edit().coinsEarned, _coins, GameManager::Coins());
}

void StatisticsTracker::OnCoinsLoaded() {
    _coins = GameManager::Coins();
    _feed = FeedAmount();
}

void StatisticsTracker::OnDiamonds() {
    const DiamondsCollector* collector = DiamondsCollector::Instance.get();
    if (!collector) return;
    // A new collector's first count is the one it loaded.
    if (collector != _diamondsFrom) {
        _diamondsFrom = collector;
        _diamonds = collector->GetDiamonds();
        return;
    }
    AddRise(PlayerStatistics::Edit().diamondsEarned, _diamonds, collector->GetDiamonds());
}

// The store's running total of food eaten rises with each piece a dragon takes.
void StatisticsTracker::OnFeed() {
    if (_feed) AddRise(PlayerStatistics::Edit().totalFed, _feed, FeedAmount());
}

void StatisticsTracker::OnSave() {
    ClockGuard::Record();
    PlayerStatistics::Save();
}
