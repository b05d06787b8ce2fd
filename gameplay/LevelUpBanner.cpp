/*
 * Runs the banner as a small state machine on two fields. A crack only sets `_pending`; the next
 * Update shows the panel and starts `_shownFor`, and later Updates count it up until Hide puts it
 * back below 0. The tweens are decoration over that timer, which alone decides when the panel
 * goes.
 */
#include "gameplay/LevelUpBanner.h"

#include "audio/AudioManager.h"
#include "core/Messenger.h"
#include "gameplay/LevelManager.h"
#include "localization/Lang.h"
#include "persistence/GameSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/Services.h"
#include "platform/tween/Tweens.h"

std::string LevelUpBanner::LevelText(int level) {
    // The English pattern stands in while there is no Lang instance.
    const std::string format = Lang::Instance ? Lang::Instance->GetTranslation("MAIN_LEVEL_UP") : "Level {0}!";
    return sdk::FormatText(format, Lang::Count(level));
}

void LevelUpBanner::OnEnable() {
    Messenger::AddListener(MessengerKeys::DragonEggCracked, this, &LevelUpBanner::OnDragonEggCracked);
}

void LevelUpBanner::OnDisable() {
    Messenger::RemoveListener(MessengerKeys::DragonEggCracked, this, &LevelUpBanner::OnDragonEggCracked);
    // Leaving the main view mid-show: the panel is not left hanging half-popped for the return.
    if (_shownFor >= 0) Hide();
}

void LevelUpBanner::Start() {
    // A panel already being shown is left up.
    if (panel && _shownFor < 0) panel->SetActive(false);
}

void LevelUpBanner::OnDragonEggCracked() { _pending = true; }

void LevelUpBanner::Update() {
    if (_pending) {
        _pending = false;
        Show();
        // The frame that shows the panel adds no time, so the count starts from 0 on the next one.
        return;
    }
    if (_shownFor < 0) return;
    _shownFor += engine::Time::deltaTime();
    if (_shownFor >= kShowSeconds) Hide();
}

void LevelUpBanner::Show() {
    if (!panel) return;
    if (levelText) levelText->text = LevelText(LevelManager::GetPlayerLevel());
    panel->SetActive(true);
    _shownFor = 0;
    engine::Transform& t = panel->transform();
    // A second crack during a show restarts it; the first show's delayed shrink would otherwise
    // still run and close the panel early.
    tween::KillTweensOf(*panel);
    if (GameSettings::Current().reducedMotion) {
        t.setLocalScale(engine::Vec3::one());  // shown at rest: no pop, no sparks
    } else {
        t.setLocalScale(engine::Vec3::one() * 0.3f);
        tween::ScaleTo(t, 1.0f, kPopSeconds).SetEase(tween::Ease::OutBack);
        // The shrink lasts 0.35 * 0.6 = 0.21 s and starts after 1.79 s, so it ends at 2 s, just as
        // the timer calls Hide.
        tween::ScaleTo(t, 0.0f, kPopSeconds * 0.6f)
            .SetEase(tween::Ease::InBack)
            .SetDelay(kShowSeconds - kPopSeconds * 0.6f);
        if (burst) burst->Play();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->rewardEarned, 1.0f);
}

void LevelUpBanner::Hide() {
    // Cleared before the panel check, so the timer stops even when the panel is gone.
    _shownFor = -1;
    if (!panel) return;
    tween::KillTweensOf(*panel);
    // The shrink leaves the scale at or near 0; it is put back to full size for whoever activates
    // the panel next.
    panel->transform().setLocalScale(engine::Vec3::one());
    panel->SetActive(false);
}
