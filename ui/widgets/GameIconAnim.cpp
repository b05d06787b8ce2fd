#include "ui/widgets/GameIconAnim.h"

#include "persistence/GameSettings.h"
#include "platform/tween/Tweens.h"

void GameIconAnim::Start() {
    _restScale = transform().localScale();
    _settingsChanged = GameSettings::Changed.Connect([this](const Settings& s) { Follow(s.reducedMotion); });
    Follow(GameSettings::Current().reducedMotion);
}

void GameIconAnim::OnDestroy() { _settingsChanged.disconnect(); }

void GameIconAnim::Follow(bool reducedMotion) {
    if (reducedMotion) {
        if (_pulsing) _pulse.Kill();
        _pulsing = false;
        transform().setLocalScale(_restScale);
        return;
    }
    if (_pulsing) return;
    // A fresh pulse from the scene scale, so it swells to the same size as before it was stopped.
    transform().setLocalScale(_restScale);
    _pulse = tween::ScaleTo(transform(), kPulseScale, kPulseSeconds).SetLoops(-1, tween::LoopType::Yoyo);
    _pulsing = true;
}
