/*
 * Turns each popup request into a delayed coroutine and lets one run at a time. A message handler,
 * or Start for the welcome back, calls AddToQueueOrShow, which starts the coroutine or queues it;
 * after its waits the coroutine calls ShowOverlayPopup to build the overlay, frame and body. The
 * ClosePopupUI message, or a failure to build, leads to ReleasePlace, which starts the next in the
 * queue. _openedPopupsCount ties this together: it covers the request in progress as well as the
 * queued ones, so each request must give up its place exactly once.
 */
#include "ui/popups/UIOverlayController.h"

#include <algorithm>

#include "context/AwayReport.h"
#include "core/Messenger.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/EggHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "ui/popups/Popup.h"
#include "ui/popups/SpotlightArea.h"
#include "ui/popups/WelcomeBack.h"

using engine::Debug;

void UIOverlayController::OnEnable() {
    Messenger::AddListener(MessengerKeys::DragonEggCracked, this, &UIOverlayController::OnDragonEggCracked);
    Messenger::AddListener(MessengerKeys::ClosePopupUI, this, &UIOverlayController::EnableUnderlinedUI);
    Messenger::AddListener(MessengerKeys::DiamondsDailyRewarded, this, &UIOverlayController::ShowDiamondsPopup);
    Messenger::AddListener(MessengerKeys::ShowChristmasPopup, this, &UIOverlayController::ShowChristmasPopup);
}

// Mirrors OnEnable pair for pair: a listener added there needs its removal here.
void UIOverlayController::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::DragonEggCracked, this, &UIOverlayController::OnDragonEggCracked);
    Messenger::RemoveListener(MessengerKeys::ClosePopupUI, this, &UIOverlayController::EnableUnderlinedUI);
    Messenger::RemoveListener(MessengerKeys::DiamondsDailyRewarded, this, &UIOverlayController::ShowDiamondsPopup);
    Messenger::RemoveListener(MessengerKeys::ShowChristmasPopup, this, &UIOverlayController::ShowChristmasPopup);
}

void UIOverlayController::Start() {
    const std::optional<AwayFigures> away = AwayReport::Take();
    // Only the choice to show is made here; the popup's body reads the figures itself through
    // AwayReport::Taken.
    if (away && AwayReport::WorthWelcome(*away)) ShowWelcomeBackPopup();
}

void UIOverlayController::OnDragonEggCracked() {
    const DragonEggSetup::Entry& egg = DragonEggSpawner::CurrentDragonEgg();
    if (!egg) {
        Debug::LogError("No DragonEggSpawner.CurrentDragonEgg");
        return;
    }
    // Other egg types crack without a popup.
    if (egg->GetEggType() == EGG_TYPE::GOLD) ShowOverlayPopup();
}

void UIOverlayController::ShowOverlayPopup() {
    Debug::Log("ShowOverlayPopup()");
    // The lambda captures only this, so the templates are read when the popup's turn comes, not
    // when it is requested.
    AddToQueueOrShow(_popupCCDelay, [this] {
        ShowOverlayPopup(_spotlightCoinsCollectorButtonPrefab, _bodyCoinCollectorUnlockedPrefab);
    });
}

void UIOverlayController::ShowDiamondsPopup() {
    AddToQueueOrShow(kDailyPopupDelay,
                     [this] { ShowOverlayPopup(_backdropFullScreenPrefab, _bodyDiamondsDailyPrefab); });
}

void UIOverlayController::ShowChristmasPopup() {
    AddToQueueOrShow(kDailyPopupDelay, [this] { ShowOverlayPopup(_backdropFullScreenPrefab, _bodyChristmasPrefab); });
}

void UIOverlayController::ShowWelcomeBackPopup() {
    AddToQueueOrShow(kDailyPopupDelay, [this] {
        ShowOverlayPopup(_backdropFullScreenPrefab, _bodyWelcomeBackPrefab, Popup_BodyWelcomeBack::kTitleKey);
    });
}

// Three requests in a row from idle: the first starts and the count is 1, the other two are queued
// and the count is 3. When the first popup closes the count drops to 2 and the second request
// starts, leaving one in the queue.
void UIOverlayController::AddToQueueOrShow(float delay, std::function<void()> func) {
    if (!func) {
        Debug::LogError("AddToQueueOrShow Func is null!");
        return;
    }
    engine::Routine routine = DelayedPopup(delay, std::move(func));
    // The count is tested, not the queue: a request that is running has left the queue or was
    // never in it, so an empty queue does not mean that nothing is up.
    if (_openedPopupsCount != 0)
        _popupQueue.push_back(std::move(routine));
    else
        StartCoroutine(std::move(routine));
    ++_openedPopupsCount;
}

// func is taken by value so that it lives in the coroutine's frame through both waits; a reference
// would dangle once AddToQueueOrShow had returned.
engine::Routine UIOverlayController::DelayedPopup(float delay, std::function<void()> func) {
    co_await engine::WaitForSeconds{delay};
    // One overlay at a time: the last one may still be blowing up after its popup closed.
    co_await engine::WaitUntil{[] { return !SpotlightArea::Instance; }};
    func();
}

void UIOverlayController::ShowOverlayPopup(const engine::TemplatePtr& overlay, const engine::TemplatePtr& popupBody,
                                           const char* titleKey) {
    if (!overlay || !popupBody || !_popupPrefab) {
        Debug::LogError("Overlay or PopupBody is null!");
        // The request was counted when it was made, so every early return has to release its
        // place, or the queue behind it would never move.
        ReleasePlace();
        return;
    }
    engine::GameObject* shade = engine().Instantiate(*overlay, &transform(), false);
    SpotlightArea* area = shade->GetComponent<SpotlightArea>();
    // Drawn after the overlay, so over it.
    engine::GameObject* frame = engine().Instantiate(*_popupPrefab, &transform(), false);
    Popup* popup = frame->GetComponent<Popup>();
    if (!area || !popup) {
        Debug::LogError("The overlay has no SpotlightArea or the popup frame no Popup");
        // Both objects exist by now, so both are removed, whichever of them lacks its component.
        engine().Destroy(shade);
        engine().Destroy(frame);
        ReleasePlace();
        return;
    }
    if (titleKey) popup->titleKey = titleKey;
    // Taps are switched off only once nothing can make this method return early, so a failed popup
    // does not leave the egg deaf to them. EnableUnderlinedUI does not switch them back on.
    EggHelper::AllowTappingOnCurrentEgg(false);
    EggHelper::AllowTappingOnCurrentDragon(false);
    area->ShowSpotligh();
    popup->ShowPopup();
    popup->InsertBody(popupBody);
    DisableUnderlinedUI();
    Debug::Log("Popup shown: " + popupBody->name);
}

void UIOverlayController::DisableUnderlinedUI() {
    // A blocker already in place is kept, so a second call adds no second image.
    if (_blocker) return;
    engine::Image* image = gameObject().AddComponent<engine::Image>();
    // Zero alpha makes the image invisible while it still covers the interface.
    image->color = {image->color.r, image->color.g, image->color.b, 0};
    _blocker = image;
}

// Answers ClosePopupUI, which must come once a popup: a second message would release another
// request's place and start the next one early.
void UIOverlayController::EnableUnderlinedUI() {
    if (_blocker) engine().Destroy(_blocker.get());
    // Cleared at once, so that the next DisableUnderlinedUI adds a new image whenever the old one
    // actually goes.
    _blocker.reset();
    ReleasePlace();
}

void UIOverlayController::ReleasePlace() {
    // Held at zero for a close message that arrives with nothing open. At -1 the next request
    // would find a count other than 0 and be queued with nothing to start it.
    _openedPopupsCount = std::max(0, _openedPopupsCount - 1);
    StartNextQueued();
}

// The count is left alone, since the request was counted when it joined the queue.
void UIOverlayController::StartNextQueued() {
    if (_popupQueue.empty()) return;
    engine::Routine next = std::move(_popupQueue.front());
    // Removed before it is started, so that code reached from the start finds the following
    // request at the front.
    _popupQueue.pop_front();
    StartCoroutine(std::move(next));
}
