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

// The clip with that name, or an empty pointer.
engine::AudioClipPtr FindSound(const std::vector<engine::AudioClipPtr>& sounds, std::string_view name);

}  // namespace scenes
