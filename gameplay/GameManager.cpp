#include "gameplay/GameManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "collectors/DiamondsCollector.h"
#include "context/AwayReport.h"
#include "context/Store.h"
#include "core/Messenger.h"
#include "core/Saturate.h"
#include "gameplay/DragonEggSetup.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/EggHelper.h"
#include "gameplay/TapController.h"
#include "persistence/CONS.h"
#include "persistence/SavedValues.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

using engine::Debug;

engine::Ref<GameManager> GameManager::Instance;
static const engine::StaticReset kReset{"GameManager", &GameManager::ResetStatics};

void GameManager::SetCoins(int value) {
    if (value < 0) return;
    _coinsCount = value;
    Messenger::Broadcast(MessengerKeys::UpdateCoinsCounterUI);
}

void GameManager::SetTapPower(int value) {
    if (value < 0) return;
    _tapPower = value;
    Messenger::Broadcast(MessengerKeys::UpdateTapPowerUI);
}

void GameManager::SavePlayer() {
    // A save that comes before the saved values were read (a quit or pause in the very first frame) would
    // write the start-up zeros over the player's coins.
    if (!_playerLoaded) return;
    DataHelper& store = Store();
    store.SetInt(CONS::TAPS_COUNT, TestTapsCount);
    store.SetInt(CONS::COINS_COUNT, Coins());
    store.SetInt(CONS::TAP_POWER, TapPower());
}

void GameManager::Awake() {
    if (Instance && Instance.get() != this) {
        Debug::LogError("Multiple instances of GameManager detected!");
        engine().Destroy(&gameObject());
        return;
    }
    Instance = this;
    ResetAdRewardTimes();
    DataHelper::onSaveEconomy = &GameManager::SavePlayer;
}

void GameManager::ResetAdRewardTimes() {
    LastRewardedAdPowerUpView = kMinDateTime;
    LastRewardedAdCC_PerMinute = kMinDateTime;
    LastRewardedAdCC_Capacity = kMinDateTime;
}

void GameManager::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void GameManager::OnEnable() {
    _eggTapped = TapController::OnEggTapped.Connect([this] { OnEggTapped(); });
    Messenger::AddListener(MessengerKeys::UpdateCoinsCounter, this, &GameManager::OnUpdateCoinsCounter);
}

void GameManager::OnDisable() {
    _eggTapped.disconnect();
    Messenger::RemoveListener(MessengerKeys::UpdateCoinsCounter, this, &GameManager::OnUpdateCoinsCounter);
}

void GameManager::Start() {
    engine().time().targetFrameRate = 60;
    LoadPlayer();
    if (isChristmasEvent) InitChristmasEvent();
}

bool GameManager::LoadPlayer() {
    DataHelper& store = Store();
    TestTapsCount = store.GetInt(CONS::TAPS_COUNT).value_or(0);
    SetCoins(SavedValues::IntOr(store, CONS::COINS_COUNT, 0, 0));
    // A tap power of 0 would make taps pay nothing, and below that heal the egg.
    _tapPower = SavedValues::Int(store, CONS::TAP_POWER, 1, INT_MAX, 1).value_or(_tapPower);
    _isChristmasPopupShown = store.GetBool(CONS::IS_CHRISTMAS_POPUP_SHOWN, false);
    _playerLoaded = true;
    // Before the hunger, which would otherwise start from a feed no dragon can have.
    if (_dragonEggSetup)
        for (const DragonEggSetup::Entry& egg : _dragonEggSetup->GetAllDragonEggs())
            if (egg) egg->CheckSavedState();
    HowMuchDragonsHungry();
    Messenger::Broadcast(MessengerKeys::LoadPlayer);
    return true;
}

void GameManager::HowMuchDragonsHungry() {
    // A clock set back since the last save would otherwise feed every dragon for the "negative" time away.
    const int minutes = std::max(0, EggHelper::GetOfflineTimeInMinutes());
    if (minutes == 0) return;
    if (!_dragonEggSetup) {
        Debug::LogError("DragonEggSetup is not assigned!");
        return;
    }
    for (const DragonEggSetup::Entry& egg : _dragonEggSetup->GetAllDragonEggs()) {
        if (!egg) continue;
        const int savedFeed = egg->GetCurrentFeed();
        Debug::Log("savedFeedAmount: " + std::to_string(savedFeed));
        // Wide arithmetic: weeks away at a high hunger rate must empty the dragon, not wrap its feed round.
        const int64_t hunger = int64_t(minutes) * hungryAmountInMinute;
        Debug::Log(std::string("HowMuchDragonsHungry: ") + EggTypeName(egg->GetEggType()) + "-- " +
                   std::to_string(hunger));
        const int feed = SaturateToInt(std::max<int64_t>(0, savedFeed - hunger));
        Debug::Log("currentFeedAmount: " + std::to_string(feed));
        egg->SetCurrentFeed(feed);
        // An egg not yet cracked has no dragon to tell the player about, though its stored feed goes down too.
        if (egg->GetCurrentHealth() <= 0) AwayReport::RecordHunger({egg->GetEggType(), savedFeed, feed});
    }
    Messenger::Broadcast(MessengerKeys::DragonFeed);
}

void GameManager::OnEggTapped() {
    const DragonEggSetup::Entry egg = DragonEggSpawner::CurrentDragonEgg();
    if (!egg) {
        Debug::LogError("CurrentDragonEgg is null!");
        return;
    }
    egg->TakeDamage(TapPower());
    TestTapsCount = SaturatingAdd(TestTapsCount, 1);
    SetCoins(SaturatingAdd(Coins(), TapPower()));
}

void GameManager::IncreaseTapPower(int power, int price, std::function<bool()> callbackFunc) {
    Debug::Log("Price: " + std::to_string(price) + "  Egg coung : " + std::to_string(Coins()));
    if (price <= 0 || Coins() < price) {
        Debug::Log("Not enough money for buying power ups");
        return;
    }
    SetTapPower(SaturatingAdd(power, TapPower()));
    SetCoins(Coins() - price);
    Debug::Log("The + egg collector bought");
    if (callbackFunc) callbackFunc();
}

void GameManager::InitChristmasEvent() {
    if (_isChristmasPopupShown) return;
    Messenger::Broadcast(MessengerKeys::ShowChristmasPopup);
    if (DiamondsCollector::Instance)
        DiamondsCollector::Instance->AddDiamonds(20);
    else
        Debug::LogError("DiamondsCollector.Instance is null!");
    Store().SetBool(CONS::IS_CHRISTMAS_POPUP_SHOWN, true);
}

void GameManager::OnUpdateCoinsCounter(Bundle bundle) { SetCoins(bundle.Get<int>(BundleKeys::UpdatedCoinsCount)); }

void GameManager::ResetStatics() {
    Instance.reset();
    _coinsCount = 0;
    _tapPower = 1;
    TestTapsCount = 0;
    _playerLoaded = false;
    ResetAdRewardTimes();
}
