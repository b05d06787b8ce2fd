#pragma once
// The shop's select button under the egg on show: shown once the egg is bought, it makes the egg the one in
// play when the camera goes back to the main view. The egg already selected shows "Selected" and cannot be
// pressed.
#include "core/Bundle.h"
#include "gameplay/DragonEggSetup.h"
#include "ui/widgets/CommmonButton.h"

class EggSelectedButton : public CommmonButton {
public:
    DragonEggSetup::Entry _currentEgg;  // taken at the last refresh

    // A bundle handler; the bundle is not read.
    void OnShopItemChanged(Bundle bundle);
    void OnClickButton() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSelectedView();
    void ShowSelectView();
};
