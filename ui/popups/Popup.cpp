/*
 * Runs one popup from its first scale to its own destruction. Start sets the starting scale and
 * the texts, ShowPopup grows it, and ClosePopup shrinks it and destroys it at the end. Other
 * objects hear of the closing as it begins, but the egg and the dragon take taps again only once
 * the shrink is complete.
 */
#include "ui/popups/Popup.h"

#include "audio/AudioManager.h"
#include "core/Messenger.h"
#include "gameplay/EggHelper.h"
#include "localization/Lang.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/SpotlightArea.h"

namespace {

std::string Translation(const std::string& key) { return Lang::Instance ? Lang::Instance->GetTranslation(key) : key; }

}  // namespace

void Popup::Start() {
    for (engine::Button* b : {_buttonClose.get(), _buttonGotIt.get()})
        if (b) b->onClick.AddListener([this] { ClosePopup(); });
    transform().setLocalScale(initScale);
    const std::string title = Lang::Instance ? Lang::Instance->GetTranslationUpper(titleKey) : titleKey;
    if (_titlePopup) _titlePopup->text = title;
    if (_titlePopupFront) _titlePopupFront->text = title;
    if (_buttonGotItText) _buttonGotItText->text = Translation("buttonGotIt");
}

void Popup::ShowPopup() { _grow = tween::ScaleTo(transform(), normalScale, animationSpeed).SetLink(*this); }

// Without a body or a container, the popup keeps just its frame.
void Popup::InsertBody(const engine::TemplatePtr& body) {
    if (!body || !_bodyContainer) return;
    engine().Instantiate(*body, &_bodyContainer->transform(), false);
}

void Popup::ClosePopup() {
    // The overlay controller counts one close per popup shown, and the blocker is removed on it.
    if (_closing) return;
    _closing = true;
    // Closing may come before the grow has ended; left running, it would pull the scale up against
    // the shrink.
    _grow.Kill();
    tween::ScaleTo(transform(), 0.0f, animationSpeed).SetLink(*this).OnComplete([this] {
        engine().Destroy(&gameObject());
        // The dragon too: a popup over it must not let it be fed through the popup.
        EggHelper::AllowTappingOnCurrentEgg(true);
        EggHelper::AllowTappingOnCurrentDragon(true);
    });
    Messenger::Broadcast(MessengerKeys::ClosePopupUI);
    if (SpotlightArea::Instance) SpotlightArea::Instance->OnPopupClosed();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->interfaceClick, 1.0f);
}
