/*
 * Forwards calls to the current output, the silent one until Attach and the real one after,
 * translating its own voice ids through `inner_`. Pause and master volume are also remembered here
 * so that Attach can hand them on. Attach restarts the surviving voices on the new output and
 * rewrites the table, leaving callers' ids unchanged.
 */
#include "platform/engine/audio/LateAudioOutput.h"

#include <utility>

namespace engine {

void LateAudioOutput::Attach(std::unique_ptr<AudioOutput> real) {
    // Only the first non-null output is taken; a later one is destroyed when the call returns.
    if (!real || real_) return;
    real->SetMasterVolume(master_);
    std::unordered_map<VoiceId, VoiceId> outer;  // the silent output's ids back to this one's
    // If id 7 stands for silent voice 3, `outer[3]` is 7; should the real output start it as 12,
    // `moved[7]` becomes 12.
    for (const auto& [id, inner] : inner_) outer[inner] = id;
    std::unordered_map<VoiceId, VoiceId> moved;
    for (const SilentAudioOutput::Playing& v : silent_.playing()) {
        auto id = outer.find(v.id);
        if (id == outer.end()) continue;
        VoiceId now = real->Play(v.clip, v.volume, v.pitch, v.loop);
        // A voice the new output refuses is left out of the table, so its id then reads as not
        // playing.
        if (!now) continue;
        real->Seek(now, v.at);  // where the output cannot seek, the voice starts again from the top
        moved[id->second] = now;
    }
    if (paused_) real->SetPaused(true);
    // Table and output change together, because the inner ids mean something only to the output
    // that issued them.
    inner_ = std::move(moved);
    real_ = std::move(real);
    silent_ = SilentAudioOutput();
}

VoiceId LateAudioOutput::Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    const VoiceId inner = current().Play(clip, volume, pitch, loop);
    if (!inner) return 0;
    // Sweeping comes before the new entry is added. It drops only ended voices, so the table can
    // exceed the limit while more are playing.
    if (inner_.size() >= kSweepAbove) ForgetEnded();
    const VoiceId id = next_++;
    inner_[id] = inner;
    return id;
}

void LateAudioOutput::Stop(VoiceId voice) {
    auto it = inner_.find(voice);
    if (it == inner_.end()) return;
    current().Stop(it->second);
    inner_.erase(it);
}

void LateAudioOutput::SetVolume(VoiceId voice, float volume) {
    if (VoiceId inner = Inner(voice)) current().SetVolume(inner, volume);
}

bool LateAudioOutput::IsPlaying(VoiceId voice) const {
    // An ended voice can stay in the table until a sweep, so finding its id is not enough.
    const VoiceId inner = Inner(voice);
    return inner && current().IsPlaying(inner);
}

float LateAudioOutput::PlaybackTime(VoiceId voice) const {
    const VoiceId inner = Inner(voice);
    return inner ? current().PlaybackTime(inner) : 0.0f;
}

bool LateAudioOutput::Seek(VoiceId voice, float seconds) {
    const VoiceId inner = Inner(voice);
    return inner && current().Seek(inner, seconds);
}

void LateAudioOutput::SetPaused(bool paused) {
    paused_ = paused;
    current().SetPaused(paused);
}

void LateAudioOutput::SetMasterVolume(float volume) {
    master_ = volume;
    current().SetMasterVolume(volume);
}

void LateAudioOutput::Advance(double seconds) { current().Advance(seconds); }

VoiceId LateAudioOutput::Inner(VoiceId voice) const {
    auto it = inner_.find(voice);
    return it == inner_.end() ? 0 : it->second;
}

void LateAudioOutput::ForgetEnded() {
    for (auto it = inner_.begin(); it != inner_.end();) {
        // Erasing returns the next entry, so the iterator is advanced only when the voice is kept.
        if (current().IsPlaying(it->second))
            ++it;
        else
            it = inner_.erase(it);
    }
}

}  // namespace engine
