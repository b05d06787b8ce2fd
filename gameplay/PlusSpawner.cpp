/*
 * Ends a pickup in two stages: the tap starts the burst and sets `clicked`, then FixedUpdate polls
 * the particles until the object can go.
 */
#include "gameplay/PlusSpawner.h"

#include "audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "services/AnalyticsUtils.h"

void PlusSpawner::OnClick() {
    if (_particleExplosion) _particleExplosion->Play();
    if (_image) engine().Destroy(_image.get());
    clicked = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->candyCaneCracked, 1.0f);
    AnalyticsUtils::LogEvent("MAIN__on_plus_cracked", "type", "candy_cane");
    OnPickupTapped.Emit();
}

void PlusSpawner::FixedUpdate() {
    // Particles not yet played are not alive either, so `clicked` is what keeps an untapped pickup
    // in the scene.
    if (clicked && _particleExplosion && !_particleExplosion->IsAlive()) engine().Destroy(&gameObject());
}
