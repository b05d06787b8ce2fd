#include "ui/widgets/GameIconAnim.h"

#include "platform/tween/Tweens.h"

void GameIconAnim::Start() {
    tween::ScaleTo(transform(), kPulseScale, kPulseSeconds).SetLoops(-1, tween::LoopType::Yoyo);
}
