/*
 * Simulates playback without sound. Play records a voice, Advance moves its position, and a voice
 * that does not loop is removed at its end, so presence in the map is what counts as playing.
 */
#include "platform/engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

VoiceId SilentAudioOutput::Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    // A pitch of zero or less would never reach the clip's end. Ids start at 1, leaving 0 to mean
    // failure.
    if (!clip || clip->empty() || pitch <= 0) return 0;
    VoiceId id = next_++;
    voices_[id] = Voice{clip, volume, pitch, loop};
    playCounts_[clip->name]++;
    return id;
}

void SilentAudioOutput::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

float SilentAudioOutput::PlaybackTime(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return 0;
    double len = it->second.clip->length();
    // A loop's `played` keeps growing: 5 s into a 2 s clip reads as 1.
    return float(it->second.loop && len > 0 ? std::fmod(it->second.played, len) : it->second.played);
}

bool SilentAudioOutput::Seek(VoiceId voice, float seconds) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    double len = it->second.clip->length();
    // Seeking to the end does not remove the voice; the next unpaused Advance does, unless it
    // loops.
    it->second.played = std::clamp(double(seconds), 0.0, len);
    return true;
}

std::vector<SilentAudioOutput::Playing> SilentAudioOutput::playing() const {
    std::vector<Playing> out;
    out.reserve(voices_.size());
    for (const auto& [id, v] : voices_) out.push_back({id, v.clip, v.volume, v.pitch, v.loop, PlaybackTime(id)});
    return out;
}

void SilentAudioOutput::Advance(double seconds) {
    if (paused_) return;
    std::vector<VoiceId> ended;
    for (auto& [id, v] : voices_) {
        v.played += seconds * v.pitch;
        if (!v.loop && v.played >= v.clip->length()) ended.push_back(id);
    }
    // Erased after the loop, since erasing inside it would invalidate its iterator.
    for (VoiceId id : ended) voices_.erase(id);
}

}  // namespace engine
