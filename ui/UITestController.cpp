/*
 * Wires the test panel's buttons to direct changes of the game's values and keeps the tap count on
 * screen. Start adds the click actions and writes the first count; between OnEnable and OnDisable,
 * a connection to TapController::OnEggTapped rewrites it at each tap.
 */
#include "ui/UITestController.h"

#include <string>

#include "collectors/CoinsCollector.h"
#include "collectors/DiamondsCollector.h"
#include "core/Saturate.h"
#include "gameplay/GameManager.h"
#include "gameplay/TapController.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/EggReset.h"
#include "ui/GameDebug.h"

namespace {

void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

void UITestController::OnEnable() {
    // The callback captures this unguarded, so it must not outlive the component; OnDisable cuts
    // the connection.
    _eggTapped = TapController::OnEggTapped.Connect([this] { OnEggTapped(); });
}

void UITestController::OnDisable() { _eggTapped.disconnect(); }

void UITestController::Start() {
    // The saturating sum stops at the limit instead of wrapping round; well below it, 500 coins
    // become 1500.
    OnClick(_testAddCoinsButton, [] { GameManager::SetCoins(SaturatingAdd(GameManager::Coins(), kAddCoins)); });
    OnClick(_testAddPowerButton,
            [] { GameManager::SetTapPower(SaturatingAdd(GameManager::TapPower(), kAddTapPower)); });
    OnClick(_testSetupResetButton, [this] { ResetGame(); });
    OnClick(_testAddDiamondsButton, [] {
        if (DiamondsCollector::Instance) DiamondsCollector::Instance->AddDiamonds(kAddDiamonds);
    });
    OnClick(_testUnlockCoinsCollector, [] {
        if (!CoinsCollector::Instance) return;
        CoinsCollector::Instance->SetIsEnabled(true);
        ShowCoinsCollectorButton();
    });
    UpdateTapCountsText();
}

void UITestController::ResetGame() {
    if (_dragonEggSetup) ResetEggs(*_dragonEggSetup);
}

void UITestController::UpdateTapCountsText() {
    if (_tapCountText) _tapCountText->text = std::to_string(GameManager::TestTapsCount);
}
