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
    static constexpr engine::DateTime kMinDateTime{1, 1, 1, 0, 0, 0, 0};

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

    // When the advert rewards were last given. In memory only: every new economy of a main scene starts them
    // again at the minimum, and the collector scene, which has no economy of its own, reads those of the last
    // main scene. So they are kept apart from the component, which goes with its scene.
    static inline engine::DateTime LastRewardedAdPowerUpView = kMinDateTime;
    static inline engine::DateTime LastRewardedAdCC_PerMinute = kMinDateTime;
    static inline engine::DateTime LastRewardedAdCC_Capacity = kMinDateTime;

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

    static void ResetStatics();

private:
    static void ResetAdRewardTimes();
    void HowMuchDragonsHungry();
    void InitChristmasEvent();

    static inline int _coinsCount = 0;
    static inline int _tapPower = 1;
    static inline bool _playerLoaded = false;

    bool _isChristmasPopupShown = false;
    engine::Connection _eggTapped;
};
