#pragma once
// The hatched dragon's tap input: a tap on "PlayerDragon" feeds it by 5 up to its maximum and throws it a
// piece of food; a full dragon only notices the tap.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Template.h"

namespace engine {
class Animator;
}

class DragonTapController : public engine::Component {
public:
    static constexpr int kFeedPerTap = 5;
    // Raised for each tap that hits the dragon, with the feed it gained (0 for a full dragon): the player's
    // figures count both the tap and the food actually eaten, which the store's feed total does not hold
    // for the piece that fills the dragon up.
    static inline engine::Signal<int> OnDragonTapped;

    std::vector<engine::TemplatePtr> _food;  // scene set-up: the pieces it may be thrown

    bool IsTappable() const { return _isTappable; }
    void SetIsTappable(bool value) { _isTappable = value; }

    void Start() override;
    void Update() override;

private:
    bool PointerHitsDragon() const;
    void ThrowFood();
    // Flips the dragon between its two moving states.
    void Jump();

    bool _isTappable = false;
    engine::Ref<engine::Animator> _animator;
};
