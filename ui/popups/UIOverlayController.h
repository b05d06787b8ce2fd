#pragma once
// Turns the bus messages that announce an event (the gold egg cracked, the daily diamond, the Christmas bonus)
// and, when it starts, the record of the time away (the welcome back) into popups, shown one at a time, each after its
// delay, the rest queued in request order. While a popup is up the egg ignores taps and a clear image over the whole
// screen takes the presses meant for the interface beneath; the image goes at the close press, the egg's taps come back
// when the popup has shrunk away.
//
// A request counts from the moment it is made until its popup closes, so a request that arrives while
// another is pending waits in the queue; the next one's delay starts at the press that closes the current
// popup. Its overlay is made only once the previous overlay has finished growing out (there is one at a
// time). A popup that cannot be shown (a template missing) gives its place up at once with an error, so the
// ones after it still come.
#include <deque>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

namespace engine {
class Image;
}

class UIOverlayController : public engine::Component {
public:
    static constexpr float kDailyPopupDelay = 1.0f;  // seconds, for the diamonds and the Christmas popups

    // Scene set-up: both overlays must carry a SpotlightArea, the frame a Popup.
    engine::TemplatePtr _backdropFullScreenPrefab;
    engine::TemplatePtr _spotlightCoinsCollectorButtonPrefab;
    engine::TemplatePtr _popupPrefab;
    float _popupCCDelay = 3;  // seconds before the coins-collector-unlocked popup
    engine::TemplatePtr _bodyCoinCollectorUnlockedPrefab;
    engine::TemplatePtr _bodyDiamondsDailyPrefab;
    engine::TemplatePtr _bodyChristmasPrefab;
    engine::TemplatePtr _bodyWelcomeBackPrefab;

    void OnEnable() override;
    void OnDisable() override;
    // After the start steps that record the time away, and after the daily diamond's request, which the
    // welcome back follows.
    void Start() override;

    void OnDragonEggCracked();
    void ShowOverlayPopup();
    void ShowDiamondsPopup();
    void ShowChristmasPopup();
    void ShowWelcomeBackPopup();
    void AddToQueueOrShow(float delay, std::function<void()> func);
    // `titleKey`: the frame's title, when not its own.
    void ShowOverlayPopup(const engine::TemplatePtr& overlay, const engine::TemplatePtr& popupBody,
                          const char* titleKey = nullptr);
    void DisableUnderlinedUI();
    void EnableUnderlinedUI();

    int OpenedPopupsCount() const { return _openedPopupsCount; }
    size_t QueuedPopups() const { return _popupQueue.size(); }
    bool IsBlocking() const { return bool(_blocker); }

private:
    engine::Routine DelayedPopup(float delay, std::function<void()> func);
    void ReleasePlace();
    void StartNextQueued();

    std::deque<engine::Routine> _popupQueue;
    int _openedPopupsCount = 0;
    engine::Ref<engine::Image> _blocker;
};
