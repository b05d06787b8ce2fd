#pragma once
// The game's sound effects and its two music loops, synthesized in memory at start-up (no files needed).
#include <string_view>
#include <vector>

#include "platform/engine/AudioClip.h"

namespace scenes {

// Ten clips, 44100 Hz mono 16-bit, named as the audio manager's fields: eggTap, rewardEarned,
// interfaceClick, powerUpButton, buttonLocked, candyCaneCracked, diamondsCracked, eat, and the loops
// tropical and jingleBellsInstrumental. The same every time it is called.
std::vector<engine::AudioClipPtr> MakeGameSounds();

// The same ten clips carrying only their lengths (exactly the synthesized ones'), in the same order, made
// in a moment: what a run that plays nothing needs.
std::vector<engine::AudioClipPtr> MakeGameSoundTimings();

// The clip with that name, or an empty pointer.
engine::AudioClipPtr FindSound(const std::vector<engine::AudioClipPtr>& sounds, std::string_view name);

}  // namespace scenes
