#pragma once
// The debug component on the service context's object: the switches the services read, and the developer
// operations. The operations are not on any screen; a run started with --dev offers them to scripts
// ("dev add-coins N", "dev add-power N", "dev crack", "dev unlock-collector", "dev reset").
#include <string>

#include "core/DebugSwitches.h"

// Shows the main screen's coins collector button after the collector was unlocked by hand.
void ShowCoinsCollectorButton();

class GameDebug : public DebugSwitches {
public:
    void Add1000Coins() { AddCoins(1000); }
    void Add100TapPower() { AddTapPower(100); }
    // The current egg's health to 0 and DragonEggCracked, without DragonEggTakeDamage.
    void DragonEggCrackedEvent();
    void UnlockCoinsCollector();

    // The same with any amount, for scripts.
    void AddCoins(int amount);
    void AddTapPower(int amount);
    // The test panel's reset of the eggs, on the catalogue of the main scene's economy.
    void ResetEggs();

    // Runs a script's developer operation; false with the reason when it cannot be done here.
    bool RunOperation(const std::string& operation, int amount, std::string* error);

    void Awake() override;
    void OnDestroy() override;

private:
    bool _servesScripts = false;
};
