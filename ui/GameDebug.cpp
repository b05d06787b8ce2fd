/*
 * Carries out the developer operations, called directly or by name through RunOperation. Awake
 * offers RunOperation to the application as its command hook, and OnDestroy withdraws it. The
 * operations work on the running game's shared objects, so each depends on what the current scene
 * holds: a direct call logs an error or does nothing where a script gets false and a reason.
 */
#include "ui/GameDebug.h"

#include "collectors/CoinsCollector.h"
#include "core/Messenger.h"
#include "core/Saturate.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/GameManager.h"
#include "platform/engine/Engine.h"
#include "ui/EggReset.h"
#include "ui/UIController.h"

using engine::Debug;

// The message carries the new total, not the amount: 500 coins and an amount of 1000 send 1500.
// Nothing is stored here, so the change depends on the message being handled.
void GameDebug::AddCoins(int amount) {
    Bundle bundle;
    bundle.Set<int>(BundleKeys::UpdatedCoinsCount, SaturatingAdd(GameManager::Coins(), amount));
    Messenger::Broadcast(MessengerKeys::UpdateCoinsCounter, bundle);
}

// Unlike the coins, tap power is set directly, with no message sent from here.
void GameDebug::AddTapPower(int amount) { GameManager::SetTapPower(SaturatingAdd(GameManager::TapPower(), amount)); }

void GameDebug::DragonEggCrackedEvent() {
    const DragonEggSetup::Entry& egg = DragonEggSpawner::CurrentDragonEgg();
    if (!egg) {
        Debug::LogError("DragonEggCrackedEvent: no current egg");
        return;
    }
    // Health drops before the broadcast, so a listener that reads the egg finds it at 0.
    egg->SetCurrentHealth(0);
    Messenger::Broadcast(MessengerKeys::DragonEggCracked);
}

void GameDebug::UnlockCoinsCollector() {
    if (!CoinsCollector::Instance) {
        Debug::LogError("UnlockCoinsCollector: no coins collector");
        return;
    }
    CoinsCollector::Instance->SetIsEnabled(true);
    ShowCoinsCollectorButton();
}

// Does nothing where there is no UIController, so a collector can be unlocked away from the main
// screen.
void ShowCoinsCollectorButton() {
    // The main screen's button keeps to the collector's flag when it loads or the gold egg cracks; an unlock
    // by hand has to tell it.
    if (UIController::Instance) UIController::Instance->UpdateCoinsCollectorButtonState(true);
}

// The call below needs its leading colons: without them the name finds this method, which takes no
// argument.
void GameDebug::ResetEggs() {
    if (!GameManager::Instance || !GameManager::Instance->_dragonEggSetup) {
        Debug::LogError("ResetEggs: no egg catalogue");
        return;
    }
    ::ResetEggs(*GameManager::Instance->_dragonEggSetup);
}

// The error pointer must not be null, since every failure writes through it; on success it is left
// untouched. "crack" without an egg gives "dev crack: no egg in play".
bool GameDebug::RunOperation(const std::string& operation, int amount, std::string* error) {
    auto fail = [&](const char* why) {
        *error = "dev " + operation + ": " + why;
        return false;
    };
    // The conditions are tested here first because the methods return nothing, and a script could
    // not learn that they gave up.
    if (operation == "add-coins") {
        if (!GameManager::Instance) return fail("no economy in this scene");
        AddCoins(amount);
    } else if (operation == "add-power") {
        AddTapPower(amount);
    } else if (operation == "crack") {
        if (!DragonEggSpawner::CurrentDragonEgg()) return fail("no egg in play");
        DragonEggCrackedEvent();
    } else if (operation == "unlock-collector") {
        if (!CoinsCollector::Instance) return fail("no coins collector");
        UnlockCoinsCollector();
    } else if (operation == "reset") {
        if (!GameManager::Instance || !GameManager::Instance->_dragonEggSetup) return fail("no egg catalogue");
        ResetEggs();
    } else {
        return fail("unknown operation");
    }
    return true;
}

void GameDebug::Awake() {
    engine::Application& app = engine().application();
    // A copy made by loading the main scene again goes with its object; the first keeps serving.
    if (!app.developerMode || app.developerCommand) return;
    // The hook captures this object, so it must not outlive it.
    app.developerCommand = [this](const std::string& op, int amount, std::string* error) {
        return RunOperation(op, amount, error);
    };
    _servesScripts = true;
}

// Only the instance that installed the hook clears it; a copy being destroyed leaves the first
// one's hook in place.
void GameDebug::OnDestroy() {
    if (_servesScripts) engine().application().developerCommand = nullptr;
}
