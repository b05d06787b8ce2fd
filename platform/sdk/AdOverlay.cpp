/*
 * Builds the simulated advert's canvas and keeps its countdown text current. Open makes the object
 * and its widgets, the owner then feeds SetRemaining with the time left, and the close button
 * leads to PressClose, which runs the owner's callback. The canvas lives as long as the overlay:
 * letting go of the last shared pointer destroys it.
 */
#include "platform/sdk/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/OverlayUi.h"
#include "platform/sdk/Services.h"

namespace sdk {

std::shared_ptr<AdOverlay> AdOverlay::Open(engine::Engine& engine, AdKind kind, std::function<void()> onClose) {
    std::shared_ptr<AdOverlay> overlay(new AdOverlay());
    overlay->kind_ = kind;
    // Build reads kind_ and calls weak_from_this, so it runs only once the fields are set and a
    // shared_ptr owns the object.
    overlay->onClose_ = std::move(onClose);
    overlay->Build(engine);
    return overlay;
}

void AdOverlay::Build(engine::Engine& engine) {
    engine::GameObject* root = overlay::OpenCanvas(engine, "AdOverlay");
    root_ = root;
    overlay::AddLabel(*root, "Title", Services::Text("ADVERT_TITLE", "Advert"), 220, 72)->bold = true;
    overlay::AddLabel(*root, "Placeholder", Services::Text("ADVERT_PLACEHOLDER", "Your advert could be here"), 860, 52,
                      {960, 240});
    if (kind_ == AdKind::Rewarded)
        overlay::AddLabel(*root, "Hint", Services::Text("ADVERT_REWARD_HINT", "Watch to the end to get the reward"),
                          1120, 40);
    countdown_ = overlay::AddLabel(*root, "Countdown", "", 1260, 48);
    // The overlay may be let go of from inside the click, so the button holds only a weak reference.
    std::weak_ptr<AdOverlay> self = weak_from_this();
    overlay::AddButton(*root, "AdCloseButton", Services::Text("BUTTON_CLOSE", "Close"), {340, 110}, {300, 110}, [self] {
        if (auto o = self.lock()) o->PressClose();
    });
}

AdOverlay::~AdOverlay() {
    if (engine::GameObject* root = root_.get()) root->engine().Destroy(root);
}

void AdOverlay::SetRemaining(float seconds) {
    // Rounds up, so 2.1 s shows as 3 and zero appears only when no time is left.
    const int whole = int(std::ceil(std::max(seconds, 0.0f)));
    // shownSeconds_ starts at -1, which no clamped value equals, so the first call always sets the
    // text.
    if (whole == shownSeconds_) return;
    shownSeconds_ = whole;
    if (kind_ == AdKind::Rewarded)
        countdownText_ =
            whole > 0 ? FormatText(Services::Text("ADVERT_REWARD_COUNTDOWN", "Reward in {0} s"), std::to_string(whole))
                      : Services::Text("ADVERT_REWARD_EARNED", "Reward earned!");
    else
        countdownText_.clear();
    if (engine::Text* label = countdown_.get()) label->text = countdownText_;
}

void AdOverlay::PressClose() {
    // The owner usually lets go of the overlay from inside the callback.
    std::function<void()> onClose = std::move(onClose_);
    // Cleared before the call, so a second press finds nothing to run.
    onClose_ = nullptr;
    if (onClose) onClose();
}

}  // namespace sdk
