#pragma once
// The player's economy: coins, tap power and the tap count live in statics that outlive scene loads; the
// component in the main scene loads them from the store when it starts, applies the dragons' hunger for the
// time the game was closed, gives the one-time Christmas bonus, and turns every egg tap into damage and coins.
#include <functional>
#include <memory>

#include "core/Bundle.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"

class DragonEggSetup;

class GameManager : public engine::Component {
public:
    static engine::Ref<GameManager> Instance;

    // A negative value is ignored; any other is stored and UpdateCoinsCounterUI broadcast, even when unchanged.
    static int Coins() { return _coinsCount; }
    static void SetCoins(int value);
    // A negative value is ignored; any other is stored and UpdateTapPowerUI broadcast.
    static int TapPower() { return _tapPower; }
    static void SetTapPower(int value);
    // Taps that hit an egg; setting it broadcasts nothing.
    static inline int TestTapsCount = 0;

    // Writes the tap count, coins and tap power into the store; part of every save.
    static void SavePlayer();

    // Scene set-up.
    int _powerUpAdButtonPower = 5;
    bool isChristmasEvent = false;
    int hungryAmountInMinute = 10;  // feed every dragon loses per minute the game was closed
    std::shared_ptr<DragonEggSetup> _dragonEggSetup;

    // When the advert rewards were last given; in memory only, so each new scene starts them afresh.
    engine::DateTime LastRewardedAdPowerUpView = kMinDateTime;
    engine::DateTime LastRewardedAdCC_PerMinute = kMinDateTime;
    engine::DateTime LastRewardedAdCC_Capacity = kMinDateTime;

    int PowerUpAdButtonPower() const { return _powerUpAdButtonPower; }
    bool LoadPlayer();
    // Buys `power` more tap power for `price` coins; `callbackFunc` runs after a purchase (its result unused).
    void IncreaseTapPower(int power, int price, std::function<bool()> callbackFunc = nullptr);
    void OnEggTapped();
    void OnUpdateCoinsCounter(Bundle bundle);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

    static constexpr engine::DateTime kMinDateTime{1, 1, 1, 0, 0, 0, 0};

    static void ResetStatics();

private:
    void HowMuchDragonsHungry();
    void InitChristmasEvent();

    static inline int _coinsCount = 0;
    static inline int _tapPower = 1;

    bool _isChristmasPopupShown = false;
    engine::Connection _eggTapped;
};
