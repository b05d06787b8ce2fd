#pragma once
// Each of the game's sounds as a recipe over the synthesizer; GameSounds gathers them.
#include "platform/engine/AudioClip.h"

namespace scenes::sounds {

// Effects sit a little below full scale; music sits lower, under the effects that play over it.
constexpr float kEffectPeak = 0.7f;  // about -3 dBFS
constexpr float kMusicPeak = 0.5f;   // about -6 dBFS

engine::AudioClipPtr MakeEggTap();
engine::AudioClipPtr MakeRewardEarned();
engine::AudioClipPtr MakeInterfaceClick();
engine::AudioClipPtr MakePowerUpButton();
engine::AudioClipPtr MakeButtonLocked();
engine::AudioClipPtr MakeCandyCaneCracked();
engine::AudioClipPtr MakeDiamondsCracked();
engine::AudioClipPtr MakeEat();

engine::AudioClipPtr MakeTropical();
engine::AudioClipPtr MakeJingleBellsInstrumental();

}  // namespace scenes::sounds
