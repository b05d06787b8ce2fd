#include "ui/widgets/GameIconAnim.h"

#include "persistence/GameSettings.h"
#include "platform/tween/Tweens.h"

void GameIconAnim::Start() {
    // A player who asked for reduced motion sees the icon at rest.
    if (GameSettings::Current().reducedMotion) return;
    tween::ScaleTo(transform(), kPulseScale, kPulseSeconds).SetLoops(-1, tween::LoopType::Yoyo);
}
