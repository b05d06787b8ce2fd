#pragma once
// Each of the game's sounds as a recipe over the synthesizer; GameSounds gathers them.
#include "platform/engine/AudioClip.h"

namespace scenes::sounds {

// Effects sit a little below full scale. The two loops share one loudness, a little under the effects that
// play over them, so that changing eggs does not change the volume of the music.
constexpr float kEffectPeak = 0.7f;     // about -3 dBFS
constexpr float kMusicRms = 0.08f;      // about -22 dBFS
constexpr float kMusicMaxPeak = 0.63f;  // about -4 dBFS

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
