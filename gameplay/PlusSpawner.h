#pragma once
// A bonus pickup that can be tapped: the tap bursts it (its picture goes, its particles play, a sound and
// an analytics event follow), and once the burst has finished the whole pickup goes. The candy cane gives
// nothing more; PlusDiamonds adds diamonds on top.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/PointerEvents.h"

class PlusSpawner : public engine::Component, public engine::IPointerClickHandler {
public:
    // Raised once for each pickup tapped (a diamond too), for the player's tap count.
    static inline engine::Signal<> OnPickupTapped;

    // The event system delivers clicks on the picture (the raycast target under this object) here.
    void OnPointerClick(const engine::PointerEventData& data) override { OnClick(); }
    virtual void OnClick();

    void FixedUpdate() override;

    // Scene set-up: the picture, which also takes the tap, and the burst, which must not sit under it.
    engine::Ref<engine::GameObject> _image;
    engine::Ref<engine::ParticleSystem> _particleExplosion;
    bool clicked = false;
};
