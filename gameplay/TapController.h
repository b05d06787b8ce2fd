#pragma once
// The egg's tap input. On the frame the pointer goes down over the egg in play ("PlayerEgg") it raises the
// egg-tapped event, which the economy turns into damage and coins, and then gives the tap's feedback: a
// "- N" label rising from the finger, the egg's squash, a chance of a bonus pickup, the sound and the event.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Template.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class TapController : public engine::Component {
public:
    using PlayerDelegate = engine::Signal<>;
    // Raised once per tap that hits the egg, before any of the tap's feedback.
    static inline PlayerDelegate OnEggTapped;
    // The tap controller made last; display eggs of the shop have one too.
    static inline engine::Ref<TapController> Instance;

    engine::Ref<engine::Animator> animator;  // the egg's own, taken when it starts
    bool isTappable = true;
    // Scene set-up: the floating label, the text every copy of it shows, and the canvas that receives them.
    engine::TemplatePtr plusObject;
    std::string plusText;
    engine::Ref<engine::GameObject> canvasParent;

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

    static void ResetStatics();

private:
    bool PointerHitsEgg() const;
    void OnTapped();
    void PlusTextEffect();
    void RefreshPlusText();

    int _plusTextPower = 0;
};
