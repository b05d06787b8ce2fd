/*
 * Plays one keyed clip at a time on the object's source and drives looping from Update. Play with
 * a key starts a coroutine that fetches the clip from AudioManagement, then starts the source and
 * sets the playing flag. That flag, the current clip and the loading flag together decide whether
 * Update may restart the sound. UnFocus and Focus save and restore the position around a loss of
 * focus.
 */
#include "audio/SourceAudio.h"

#include <charconv>
#include <stdexcept>

#include "audio/AppFocusHandle.h"
#include "audio/AudioManagement.h"
#include "platform/engine/Engine.h"

namespace {

std::string Seconds(float s) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, s);
    return std::string(buf, r.ptr);
}

}  // namespace

engine::AudioSource& SourceAudio::Source() {
    if (_audioSourceCech) return *_audioSourceCech;
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) throw std::runtime_error("Source Audio needs an audio source on " + name());
    source->clip = nullptr;
    // The loop setting must be read before the next line clears it. With the source's own looping
    // off, Update alone decides on restarts.
    Loop = source->loop();
    source->setLoop(false);
    _audioSourceCech = source;
    return *source;
}

void SourceAudio::OnEnable() {
    _focus = AppFocusHandle::OnFocus.Connect([this] { Focus(); });
    _unfocus = AppFocusHandle::OnUnfocus.Connect([this] { UnFocus(); });
}

void SourceAudio::OnDisable() {
    _focus.disconnect();
    _unfocus.disconnect();
}

void SourceAudio::Play(const std::string& key) {
    Source().Stop();
    if (key.empty()) {
        engine::Debug::LogError("key is empty, Source Audio PlaySound: " + name());
        return;
    }
    // Stopping the earlier routine keeps an older request from finishing later and replacing this
    // clip.
    if (_playRoutine) StopCoroutine(_playRoutine);
    _playRoutine = StartCoroutine(PlayRoutine(key));
}

engine::Routine SourceAudio::PlayRoutine(std::string key) {
    // Holds Update off until the new clip has started.
    _loadClip = true;
    _key = key;
    // Cleared so that a fetch yielding nothing is seen as a failure and not mistaken for the
    // previous clip.
    _clip = nullptr;
    Source().Stop();
    _isPlaying = false;
    AudioManagement* library = AudioManagement::Instance.get();
    if (!library) throw std::runtime_error("Audio Management is not running");
    // Made outside the co_await: g++ 12 may destroy temporaries of a suspending co_await expression twice.
    engine::Routine fetch = library->GetClip(key, [this](engine::AudioClipPtr clip) { _clip = std::move(clip); });
    co_await std::move(fetch);
    if (!_clip) {
        engine::Debug::LogError("Audio Management not found clip at key: " + key +
                                ",\n Source Audio PlaySound: " + name());
        co_return;
    }
    Source().clip = _clip;
    Source().Play();
    _isPlaying = true;
    // A position saved for the previous clip must not be applied to this one when focus returns.
    _lastTime = 0;
    _loadClip = false;
    engine::Debug::Log("Start play audio: " + key);
}

void SourceAudio::Play() {
    if (!_clip) {
        _isPlaying = false;
        return;
    }
    if (_isPlaying) Source().Stop();
    Source().setTime(0);
    Source().Play();
    _isPlaying = true;
    _lastTime = 0;
    engine::Debug::Log("Start play audio: " + _key);
}

void SourceAudio::Stop() {
    Source().Stop();
    // Without this, Update would see a looping clip at time 0 and start it again.
    _isPlaying = false;
}

// A finished clip reads time 0, so it starts over on the next frame.
void SourceAudio::Update() {
    if (!Loop || !_clip || _loadClip || !_isPlaying) return;
    if (Source().time() > 0) return;
    engine::Debug::Log("Audio Loop: " + _key);
    Source().setTime(0);
    Source().Play();
}

void SourceAudio::UnFocus() {
    // Only the first of several UnFocus calls saves the position, so a repeat cannot overwrite it.
    if (_isFocus && _isPlaying) {
        _lastTime = Source().time();
        engine::Debug::Log(_key + "Set Last Time: " + Seconds(_lastTime));
    }
    _isFocus = false;
}

void SourceAudio::Focus() {
    // Losing focus at 12.5 seconds makes this seek back to 12.5; a saved 0 means there is nothing
    // to restore, as for a clip started while unfocused.
    if (!_isFocus && _isPlaying && _lastTime > 0) {
        Source().setTime(_lastTime);
        engine::Debug::Log(_key + " Last Time: " + Seconds(_lastTime));
    }
    _isFocus = true;
}
