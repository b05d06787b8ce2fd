#pragma once
// The diamonds label with its icon: shows the wallet's count at start and on every DiamondsUpdateUI, and
// plays the icon's "DiamondAdd" animation each time, whichever way the count moved.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Text.h"

class DiamondsCounterUI : public engine::Component {
public:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Without a wallet the label keeps its set-up text.
    void OnDiamondsUpdateUI();

    // Scene set-up.
    engine::Ref<engine::Text> diamondsCountText;
    engine::Ref<engine::Animator> _diamondIconAnimator;  // has the trigger "DiamondAdd"
};
