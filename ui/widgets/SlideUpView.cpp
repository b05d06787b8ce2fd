#include "ui/widgets/SlideUpView.h"

#include <memory>

#include "audio/AudioManager.h"
#include "localization/Lang.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ProceduralClips.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

void SlideUpView::SlideUp() {
    if (animator) animator->SetBool(kShowParameter, true);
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

engine::AnimatorControllerPtr SlideUpView::MakeSlideController(engine::Vec3 hiddenOffset, float seconds) {
    namespace clips = engine::clips;
    using engine::ConditionMode;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "SlideUpView";
    c->AddBool(kShowParameter, false);
    const int hidden = c->AddState("Hidden", clips::Hold(hiddenOffset));
    const int up = c->AddState("SlideUp", clips::Slide(hiddenOffset, {}, seconds));
    const int shown = c->AddState("Shown", clips::Still());
    const int down = c->AddState("SlideDown", clips::Slide({}, hiddenOffset, seconds));
    c->defaultState = hidden;
    // A slide always runs to its end, and only then may the other one start: turning round half way would
    // have the panel jump, since a slide starts from its own beginning.
    c->AddTransition(hidden, up).When(ConditionMode::If, kShowParameter);
    c->AddTransition(up, shown).ExitTime(1);
    c->AddTransition(shown, down).When(ConditionMode::IfNot, kShowParameter);
    c->AddTransition(down, hidden).ExitTime(1);
    return c;
}
