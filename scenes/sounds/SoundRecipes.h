#pragma once
// Each of the game's sounds as a recipe over the synthesizer; GameSounds gathers them.
#include "platform/engine/AudioClip.h"
#include "scenes/sounds/Synth.h"

namespace scenes::sounds {

// Effects sit a little below full scale. The two loops share one loudness, a little under the effects that
// play over them, so that changing eggs does not change the volume of the music.
constexpr float kEffectPeak = 0.7f;     // about -3 dBFS
constexpr float kMusicRms = 0.08f;      // about -22 dBFS
constexpr float kMusicMaxPeak = 0.63f;  // about -4 dBFS

// Each sound, carried out by a studio (synth::Renderer makes it, synth::Timer only times it).
template <class Studio>
engine::AudioClipPtr EggTap();
template <class Studio>
engine::AudioClipPtr RewardEarned();
template <class Studio>
engine::AudioClipPtr InterfaceClick();
template <class Studio>
engine::AudioClipPtr PowerUpButton();
template <class Studio>
engine::AudioClipPtr ButtonLocked();
template <class Studio>
engine::AudioClipPtr CandyCaneCracked();
template <class Studio>
engine::AudioClipPtr DiamondsCracked();
template <class Studio>
engine::AudioClipPtr Eat();

// The loops are timed by their bars alone, so each studio has its own.
template <class Studio>
engine::AudioClipPtr Tropical();
template <class Studio>
engine::AudioClipPtr JingleBellsInstrumental();
template <>
engine::AudioClipPtr Tropical<synth::Renderer>();
template <>
engine::AudioClipPtr Tropical<synth::Timer>();
template <>
engine::AudioClipPtr JingleBellsInstrumental<synth::Renderer>();
template <>
engine::AudioClipPtr JingleBellsInstrumental<synth::Timer>();

}  // namespace scenes::sounds
