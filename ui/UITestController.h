#pragma once
// The test panel of the main scene: add coins, tap power and diamonds, unlock the coins collector, reset the
// eggs, and the count of taps on the egg. In every build; the scene shows it only in a run started with --dev.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class DragonEggSetup;

class UITestController : public engine::Component {
public:
    static constexpr int kAddCoins = 1000;
    static constexpr int kAddTapPower = 5;
    static constexpr int kAddDiamonds = 5;

    // Scene set-up.
    std::shared_ptr<DragonEggSetup> _dragonEggSetup;
    engine::Ref<engine::Button> _testAddCoinsButton;
    engine::Ref<engine::Button> _testAddPowerButton;
    engine::Ref<engine::Button> _testSetupResetButton;
    engine::Ref<engine::Button> _testAddDiamondsButton;
    engine::Ref<engine::Button> _testUnlockCoinsCollector;
    engine::Ref<engine::Text> _tapCountText;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void ResetGame();
    void UpdateTapCountsText();
    void OnEggTapped() { UpdateTapCountsText(); }

private:
    engine::Connection _eggTapped;
};
