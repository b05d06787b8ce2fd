/*
 * Slides a panel up and down through one bool of its animator, and lets PanelSleep switch its
 * contents off while it is out of view. Start wires the close button to SlideDown and fills the
 * titles.
 */
#include "ui/widgets/SlideUpView.h"

#include "audio/AudioManager.h"
#include "localization/Lang.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

void SlideUpView::SlideUp() {
    // Woken first, so the contents are back on when the slide begins.
    _sleep.Wake();
    if (animator) animator->SetBool(kShowParameter, true);
}

void SlideUpView::Update() {
    if (sleepWhenHidden) _sleep.Update(gameObject(), animator.get());
}

void SlideUpView::SlideDown() {
    // Only starts the slide; the panel falls asleep in a later Update, once the animator is at
    // rest.
    if (animator) animator->SetBool(kShowParameter, false);
    if (_analyticsAction) _analyticsAction();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->interfaceClick, 1.0f);
}

void SlideUpView::Start() {
    if (buttonClose) {
        // Guards against a click on a button that outlives this view.
        engine::Ref<SlideUpView> self = this;
        _closeListener = buttonClose->onClick.AddListener([self] {
            if (self) self->SlideDown();
        });
    }
    // Comes after the close button is wired, so the panel can be closed even without translations.
    if (!Lang::Instance) return;
    const std::string title = Lang::Instance->GetTranslationUpper("titlePowerUp");
    if (_titlePowerUp) _titlePowerUp->text = title;
    if (_titlePowerUpFront) _titlePowerUpFront->text = title;
}

void SlideUpView::OnDestroy() {
    if (buttonClose && _closeListener) buttonClose->onClick.RemoveListener(_closeListener);
    _closeListener = 0;
}
