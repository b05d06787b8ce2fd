/*
 * Switches the parts of a button between their looks and passes its click to the subclass's
 * OnClickButton. Start attaches the click listener and OnDestroy detaches it. The methods check a
 * part before they touch it, so a button may lack some of them.
 */
#include "ui/widgets/CommmonButton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

void CommmonButton::SetText(const std::string& value) {
    if (_text) _text->text = value;
}

void CommmonButton::EnableButton() {
    if (_button) _button->setEnabled(true);
    if (_enabledBG) _enabledBG->setEnabled(true);
    if (_disabledBG) _disabledBG->setEnabled(false);
}

// Disables the Button component, not its object, so the wrapper stays shown or hidden as it was.
void CommmonButton::DisableButton() {
    if (_button) _button->setEnabled(false);
    if (_enabledBG) _enabledBG->setEnabled(false);
    if (_disabledBG) _disabledBG->setEnabled(true);
}

void CommmonButton::ShowButton() {
    if (_wrapper) _wrapper->SetActive(true);
}

void CommmonButton::HideButton() {
    if (_wrapper) _wrapper->SetActive(false);
}

void CommmonButton::Start() {
    if (!_button) return;
    // The button may sit on another object than this component and outlive it.
    engine::Ref<CommmonButton> self = this;
    _clickListener = _button->onClick.AddListener([self] {
        if (self) self->OnClickButton();
    });
}

void CommmonButton::OnDestroy() {
    // A zero id means that Start attached nothing.
    if (_button && _clickListener) _button->onClick.RemoveListener(_clickListener);
    _clickListener = 0;
}
