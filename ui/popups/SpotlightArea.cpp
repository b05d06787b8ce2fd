/*
 * Runs an overlay's life in scale: in to normalScale, out to bigScale, then its own destruction.
 * Awake claims the static Instance and OnDestroy gives it up, and UIOverlayController waits for
 * that before it makes the next overlay.
 */
#include "ui/popups/SpotlightArea.h"

#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/tween/Tweens.h"

engine::Ref<SpotlightArea> SpotlightArea::Instance;

static const engine::StaticReset kReset{"SpotlightArea", &SpotlightArea::ResetStatics};

void SpotlightArea::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Debug::LogError("Multiple instances of SpotlightArea detected!");
        // A second overlay removes itself and leaves Instance with the first.
        engine().Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void SpotlightArea::OnDestroy() {
    // A rejected duplicate comes through here too and must not clear the first one's claim.
    if (Instance.get() == this) Instance.reset();
}

void SpotlightArea::Start() { transform().setLocalScale(initScale); }

void SpotlightArea::ShowSpotligh() { _grow = tween::ScaleTo(transform(), normalScale, animationSpeed).SetLink(*this); }

void SpotlightArea::OnPopupClosed() {
    engine::Debug::Log("*SpotlightArea* - OnPopupClosed, gameObject: " + gameObject().name());
    // A popup closed while it was still coming in: the blow-up starts from wherever the overlay got to.
    _grow.Kill();
    // Instance stays set until this animation completes, which holds the next popup back.
    tween::ScaleTo(transform(), bigScale, animationSpeed).SetLink(*this).OnComplete([this] {
        engine().Destroy(&gameObject());
    });
}
