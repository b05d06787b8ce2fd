/*
 * Plays the configured keys, doing nothing where a source is unset.
 */
#include "audio/AudioTest.h"

void AudioTest::Start() {
    if (_musicSource) _musicSource->Play(_musicClip.Key());
}

void AudioTest::PlaySound() {
    if (_soundSource) _soundSource->Play(_soundClip.Key());
}
