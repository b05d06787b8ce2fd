#pragma once
// The collector scene's two object templates: one upgrade button, and the slide-up panel the buttons go in.
#include "platform/engine/Template.h"

namespace scenes {

// Canvas units.
inline constexpr engine::Vec2 kUpgradeButtonSize{470, 250};
inline constexpr engine::Vec2 kUpgradePanelSize{1040, 1130};
inline constexpr int kUpgradeColumns = 2;

// "UpgradeButton": a CoinsCollectorUpgradeButton with a button component on its root and, in its section,
// the two backgrounds, the value icon and "+N", the price row (icon and number) and the hidden "bought" label.
engine::TemplatePtr MakeUpgradeButtonTemplate();
// "CoinsCollectorPowerUpPanel": a SlideUpView at the bottom of the screen, slid out of view below it, with
// its two titles, the close button and the body whose grid the upgrade buttons fill.
engine::TemplatePtr MakeUpgradePanelTemplate();

}  // namespace scenes
