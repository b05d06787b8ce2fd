#include "gameplay/StatisticsTracker.h"

#include "collectors/DiamondsCollector.h"
#include "core/Messenger.h"
#include "core/SceneName.h"
#include "gameplay/DragonTapController.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlusSpawner.h"
#include "gameplay/TapController.h"
#include "persistence/ClockGuard.h"
#include "persistence/PlayerStatistics.h"
#include "platform/engine/Engine.h"

namespace {

int64_t AddCapped(int64_t total, int64_t more) { return more > INT64_MAX - total ? INT64_MAX : total + more; }

void AddRise(int64_t& total, std::optional<int64_t>& last, int64_t now) {
    if (last && now > *last) total = AddCapped(total, now - *last);
    last = now;
}

}  // namespace

void StatisticsTracker::OnEnable() {
    _eggTapped = TapController::OnEggTapped.Connect([this] { OnTap(); });
    _dragonTapped = DragonTapController::OnDragonTapped.Connect([this](int fed) { OnDragonTapped(fed); });
    _pickupTapped = PlusSpawner::OnPickupTapped.Connect([this] { OnTap(); });
    _sceneChanged = engine().activeSceneChanged.Connect(
        [this](const std::string&, const std::string& scene) { OnSceneChanged(scene); });
    Messenger::AddListener(MessengerKeys::DragonEggCracked, this, &StatisticsTracker::OnCracked);
    Messenger::AddListener(MessengerKeys::UpdateCoinsCounterUI, this, &StatisticsTracker::OnCoins);
    Messenger::AddListener(MessengerKeys::LoadPlayer, this, &StatisticsTracker::OnCoinsLoaded);
    Messenger::AddListener(MessengerKeys::DiamondsUpdateUI, this, &StatisticsTracker::OnDiamonds);
    Messenger::AddListener(MessengerKeys::SavePlayer, this, &StatisticsTracker::OnSave);
}

void StatisticsTracker::OnDisable() {
    _eggTapped.disconnect();
    _dragonTapped.disconnect();
    _pickupTapped.disconnect();
    _sceneChanged.disconnect();
    Messenger::RemoveListener(MessengerKeys::DragonEggCracked, this, &StatisticsTracker::OnCracked);
    Messenger::RemoveListener(MessengerKeys::UpdateCoinsCounterUI, this, &StatisticsTracker::OnCoins);
    Messenger::RemoveListener(MessengerKeys::LoadPlayer, this, &StatisticsTracker::OnCoinsLoaded);
    Messenger::RemoveListener(MessengerKeys::DiamondsUpdateUI, this, &StatisticsTracker::OnDiamonds);
    Messenger::RemoveListener(MessengerKeys::SavePlayer, this, &StatisticsTracker::OnSave);
}

void StatisticsTracker::Update() { PlayerStatistics::Edit().secondsPlayed += engine().time().deltaTime; }

void StatisticsTracker::OnTap() {
    Statistics& s = PlayerStatistics::Edit();
    s.taps = AddCapped(s.taps, 1);
}

void StatisticsTracker::OnDragonTapped(int fed) {
    Statistics& s = PlayerStatistics::Edit();
    s.taps = AddCapped(s.taps, 1);
    if (fed > 0) s.totalFed = AddCapped(s.totalFed, fed);
}

void StatisticsTracker::OnCracked() {
    Statistics& s = PlayerStatistics::Edit();
    s.eggsCracked = AddCapped(s.eggsCracked, 1);
}

// The economy announces its coins while it loads them, before it says the player is loaded; from then on
// every rise is coins earned (taps, the collector's take, the review reward), in either scene.
void StatisticsTracker::OnCoins() {
    if (!_coins) return;
    AddRise(PlayerStatistics::Edit().coinsEarned, _coins, GameManager::Coins());
}

void StatisticsTracker::OnCoinsLoaded() { _coins = GameManager::Coins(); }

// The main scene's economy loads the stored coins when it starts, after this; the collector's scene has no
// economy of its own and carries on from the count in memory.
void StatisticsTracker::OnSceneChanged(const std::string& scene) {
    if (scene == SceneNameOf(SCENE_NAME::TheEgg))
        _coins.reset();
    else
        _coins = GameManager::Coins();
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

void StatisticsTracker::OnSave() {
    ClockGuard::Record();
    PlayerStatistics::Save();
}
