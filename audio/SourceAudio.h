#pragma once
// Plays clips by key from the keyed clip library on its object's audio source. It loops by itself rather
// than through the source, and remembers where it was when the application loses focus.
#include <string>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Signal.h"
#include "platform/engine/audio/AudioSource.h"

class SourceAudio : public engine::Component {
public:
    // Taken from the audio source's own loop setting the first time the source is used.
    bool Loop = false;

    float Volume() { return Source().volume(); }
    void SetVolume(float v) { Source().setVolume(v); }
    bool Mute() { return Source().mute(); }
    void SetMute(bool m) { Source().setMute(m); }
    float Pitch() { return Source().pitch(); }
    void SetPitch(float p) { Source().setPitch(p); }

    // Fetches the key's clip and plays it, replacing what was playing.
    void Play(const std::string& key);
    // Plays the current clip again from the start.
    void Play();
    void Stop();

    void Focus();
    void UnFocus();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool isPlaying() const { return _isPlaying; }
    const std::string& key() const { return _key; }

private:
    // The object's audio source; throws when the object has none.
    engine::AudioSource& Source();
    engine::Routine PlayRoutine(std::string key);

    engine::Ref<engine::AudioSource> _audioSourceCech;
    engine::RoutineId _playRoutine;
    std::string _key;
    bool _loadClip = false;
    engine::AudioClipPtr _clip;
    bool _isFocus = true;
    bool _isPlaying = false;
    float _lastTime = 0;
    engine::Connection _focus;
    engine::Connection _unfocus;
};
