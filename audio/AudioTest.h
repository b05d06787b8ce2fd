#pragma once
// The keyed clip library's example: music by key when it starts, a sound by key from a button.
#include "audio/AudioData.h"
#include "audio/SourceAudio.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class AudioTest : public engine::Component {
public:
    engine::Ref<SourceAudio> _musicSource;
    engine::Ref<SourceAudio> _soundSource;
    AudioDataProperty _musicClip;
    AudioDataProperty _soundClip;

    void Start() override;
    void PlaySound();
};
