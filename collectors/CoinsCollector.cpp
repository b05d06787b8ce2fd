/*
 * Earns coins into the stash while the game runs and for the time it was closed. The base class's
 * Start calls Initialize, which loads the saved values, resumes the tick if the collector was
 * enabled, and then adds the offline earnings up to the capacity. Both ways of earning use the
 * loaded rate and capacity, so loading must come first.
 */
#include "collectors/CoinsCollector.h"

#include <algorithm>

#include "context/AwayReport.h"
#include "context/Store.h"
#include "core/Messenger.h"
#include "core/Saturate.h"
#include "persistence/CONS.h"
#include "persistence/DataHelper.h"
#include "persistence/OfflineTime.h"
#include "persistence/SavedValues.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"

engine::Ref<CoinsCollector> CoinsCollector::Instance;
static const engine::StaticReset kReset{"CoinsCollector", &CoinsCollector::ResetStatics};

void CoinsCollector::Awake() {
    engine::Debug::Log("=>AWAKE *CoinsCollector*");
    if (Instance && Instance.get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine().DontDestroyOnLoad(&gameObject());
}

void CoinsCollector::OnDestroy() {
    // A duplicate removed in Awake must not clear the survivor's reference.
    if (Instance.get() == this) Instance.reset();
}

int CoinsCollector::ExtendCapacity(int v) {
    _maxCoinsCapacity = SaturatingAdd(_maxCoinsCapacity, v);
    return _maxCoinsCapacity;
}

int CoinsCollector::AddCoinsPerMinute(int v) {
    _coinsPerMinute = SaturatingAdd(_coinsPerMinute, v);
    return _coinsPerMinute;
}

void CoinsCollector::SetIsEnabled(bool value) {
    _isEnabled = value;
    Store().SetBool(CONS::IS_COINS_COLLECTOR_ENABLED, value);
    if (!value) return;
    // Without this a repeated unlock would leave two loops running, each adding the rate.
    StopAllCoroutines();
    StartCoroutine(GenerateCoinsForeground());
}

engine::Routine CoinsCollector::GenerateCoinsForeground() {
    while (_isEnabled) {
        // The capacity is tested before the add, so 299 of 300 at rate 2 becomes 301, and later
        // ticks add nothing.
        if (_stash < _maxCoinsCapacity) {
            _stash = SaturatingAdd(_stash, _coinsPerMinute);
            Messenger::Broadcast(MessengerKeys::UpdateCoinsBar);
        }
        co_await engine::WaitForSeconds{float(_coinsTickTimeInSeconds)};
    }
}

void CoinsCollector::Initialize() {
    engine::Debug::Log("## INITIALIZE CoinsCollector()");
    LoadData();
    GenerateStashInBackground();
}

void CoinsCollector::LoadData() {
    DataHelper& data = Store();
    // None of the three is ever negative in play; a negative rate would drain the stash every tick.
    SetStockpiledStash(SavedValues::IntOr(data, CONS::CURRENT_COINS_COLLECTOR, initialStash, 0));
    _maxCoinsCapacity = SavedValues::IntOr(data, CONS::MAX_COINS_CAPACITY, _initialMaxCoinsCapacity, 0);
    _coinsPerMinute = SavedValues::IntOr(data, CONS::COINS_PER_MINUTE, _initialCoinsPerMinute, 0);
    // Needs the capacity and rate above, because enabling runs the first tick inside the call.
    SetIsEnabled(data.GetBool(CONS::IS_COINS_COLLECTOR_ENABLED, false));
    Messenger::Broadcast(MessengerKeys::CoinsCollectorLoaded);
}

// The enabled flag is absent because SetIsEnabled stores it at each change.
void CoinsCollector::SaveData() {
    DataHelper& data = Store();
    data.SetInt(CONS::CURRENT_COINS_COLLECTOR, _stash);
    data.SetInt(CONS::MAX_COINS_CAPACITY, _maxCoinsCapacity);
    data.SetInt(CONS::COINS_PER_MINUTE, _coinsPerMinute);
}

void CoinsCollector::GenerateStashInBackground() {
    int minutes = OfflineMinutes(Store());
    engine::Debug::Log("*Coins Collector* GenerateStashInBackground()");
    if (minutes < 0) {
        // The device clock was set back while the game was closed; that time earned nothing.
        engine::Debug::Log("*Coins Collector* the clock is earlier than the last save; no offline coins");
        minutes = 0;
    }
    // Includes the tick LoadData may just have run.
    const int before = _stash;
    if (minutes != 0) {
        // Taken in 64 bits, since the product can exceed int. From 50 coins at rate 2, 200 minutes
        // earn 400 and the stash stops at a capacity of 300.
        const int64_t earned = int64_t(minutes) * _coinsPerMinute;
        _stash = std::min(SaturatingAdd(_stash, earned), _maxCoinsCapacity);
    }
    AwayReport::RecordCollector({_isEnabled, before, _stash, _coinsPerMinute, _maxCoinsCapacity, minutes});
}
