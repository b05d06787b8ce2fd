#pragma once
// The scenes' sound: the "Sounds" and "Music" sources with the audio manager and its clips, and the keyed
// clip library that is set up once before the first scene.
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Engine.h"

namespace scenes {

// The game's clips as a run on this engine needs them, made on first use and shared by every scene after:
// the synthesized sounds, or in a headless run (whose output plays nothing) clips that carry only their
// lengths, the same to the sample.
const std::vector<engine::AudioClipPtr>& GameClips(engine::Engine& engine);
// For the current engine; the synthesized sounds when there is none.
const std::vector<engine::AudioClipPtr>& GameClips();

// Starts synthesizing the sounds on worker threads, so that they are ready, or nearly, when the first scene
// asks for them: the window calls it before it opens, and the two overlap. Calling it again does nothing.
void StartSynthesizingGameSounds();

// Adds the audio objects to the scene being built. Audio starts on.
void BuildAudioObjects(engine::Engine& engine);

// Before the first scene loads: the clip library's asset and manager, the audio pause on focus loss, and
// the focus hubs' initialisation after the first scene.
void InstallAudioLibrary(engine::Engine& engine);

}  // namespace scenes
