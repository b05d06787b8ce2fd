#include "ui/widgets/SlideUpView.h"

#include "audio/AudioManager.h"
#include "localization/Lang.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

void SlideUpView::SlideUp() {
    SetContentsActive(true);
    if (animator) animator->SetBool(kShowParameter, true);
}

void SlideUpView::Update() {
    if (sleepWhenHidden && !_contentsAsleep && AtRestOutOfView()) SetContentsActive(false);
}

// The panel animator's own states: "Hidden" at the start, "Down" once a slide down has played out.
bool SlideUpView::AtRestOutOfView() const {
    if (!animator || animator->GetBool(kShowParameter) || animator->IsInTransition()) return false;
    const std::string_view state = animator->currentStateName();
    return state == "Hidden" || (state == "Down" && animator->currentNormalizedTime() >= 1);
}

// Only what was active goes to sleep, and only that wakes: a part the owner has hidden stays hidden.
void SlideUpView::SetContentsActive(bool active) {
    if (active == !_contentsAsleep) return;
    _contentsAsleep = !active;
    if (!active) {
        for (engine::Transform* child : transform().children())
            if (child->gameObject().activeSelf()) _sleeping.push_back(&child->gameObject());
        for (const engine::Ref<engine::GameObject>& obj : _sleeping) obj->SetActive(false);
        return;
    }
    for (const engine::Ref<engine::GameObject>& obj : _sleeping)
        if (obj) obj->SetActive(true);
    _sleeping.clear();
}

void SlideUpView::SlideDown() {
    if (animator) animator->SetBool(kShowParameter, false);
    if (_analyticsAction) _analyticsAction();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->interfaceClick, 1.0f);
}

void SlideUpView::Start() {
    if (buttonClose) {
        engine::Ref<SlideUpView> self = this;
        _closeListener = buttonClose->onClick.AddListener([self] {
            if (self) self->SlideDown();
        });
    }
    if (!Lang::Instance) return;
    const std::string title = Lang::Instance->GetTranslationUpper("titlePowerUp");
    if (_titlePowerUp) _titlePowerUp->text = title;
    if (_titlePowerUpFront) _titlePowerUpFront->text = title;
}

void SlideUpView::OnDestroy() {
    if (buttonClose && _closeListener) buttonClose->onClick.RemoveListener(_closeListener);
    _closeListener = 0;
}
