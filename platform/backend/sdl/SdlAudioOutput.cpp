#include "platform/backend/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Math.h"

namespace engine {
namespace {

bool g_open = false;  // SDL_mixer has one device for the process

// What SDL and the sound library say on their own goes to the game's log, not the terminal: without a sound
// device ALSA alone prints eight lines for what the game says in one. Lines from another thread (the device
// is probed beside the window) wait here for the thread that owns the log.
std::mutex g_heldMutex;
std::vector<std::string> g_held;
constexpr size_t kHeldLines = 32;
const std::thread::id g_mainThread = std::this_thread::get_id();  // static initialisation runs on main()'s thread
std::atomic<int> g_heldEverywhere{0};  // SdlLogHeld objects alive: the main thread's lines wait too

void Hold(std::string line) {
    std::lock_guard<std::mutex> lock(g_heldMutex);
    if (g_held.size() < kHeldLines) g_held.push_back(std::move(line));
}

std::vector<std::string> TakeHeld() {
    std::lock_guard<std::mutex> lock(g_heldMutex);
    return std::exchange(g_held, {});
}

void WriteSdlLog(void*, int, SDL_LogPriority priority, const char* message) {
    std::string line = std::string("SDL: ") + (message ? message : "");
    if (std::this_thread::get_id() != g_mainThread || g_heldEverywhere.load() > 0) return Hold(std::move(line));
    if (priority >= SDL_LOG_PRIORITY_ERROR)
        Debug::LogError(line);
    else
        Debug::Log(line);
}

// ALSA's error handler, looked up at run time so that the build needs no ALSA headers: its messages while a
// missing card is probed are the reason the game already gives in its one line, so they are dropped.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using AlsaSetHandler = int (*)(AlsaErrorHandler);

void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

AlsaSetHandler AlsaHandlerSetter() {
    static const AlsaSetHandler setter = [] {
        // SDL loads the same library (by this name) for its ALSA driver, so the handler set here is the one
        // that driver's errors go through. The handle is kept: the handler must outlive every use.
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        return alsa ? reinterpret_cast<AlsaSetHandler>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
    }();
    return setter;
}

// On the thread that opens the sound (the main one), before any probe: SDL's log settings are not guarded
// against a thread logging at the same moment.
void RouteSdlLog() {
    static std::once_flag routed;
    std::call_once(routed, [] { SDL_LogSetOutputFunction(&WriteSdlLog, nullptr); });
}

// Only while probing: later errors of a device that did open (an underrun, a lost card) still reach stderr.
struct QuietProbe {
    QuietProbe() {
        if (AlsaSetHandler set = AlsaHandlerSetter()) set(&QuietAlsa);
    }
    ~QuietProbe() {
        if (AlsaSetHandler set = AlsaHandlerSetter()) set(nullptr);  // ALSA's own default again
    }
};

bool TryOpenMixer(std::string* why) {
    QuietProbe quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *why = SDL_GetError();
        return false;
    }
    // Mono, as every sound the game makes is: a clip at its own speed then plays from its own samples, with
    // no converted copy beside it. A device that only takes stereo is given it, and the clips are converted.
    if (Mix_OpenAudio(SdlAudioOutput::kRate, AUDIO_S16SYS, 1, 1024) != 0) {
        *why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

constexpr int kResamplerTailFrames = 2048;

int MixVolume(float v) { return int(std::lround(Clamp01(v) * MIX_MAX_VOLUME)); }
int PitchKey(float pitch) { return std::max(1, int(std::lround(pitch * SdlAudioOutput::kPitchSteps))); }

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(bool* silent, std::string* error) {
    RouteSdlLog();
    *silent = false;
    if (g_open) {
        *error = "the sound output is already open";
        return nullptr;
    }
    std::string why;
    const bool opened = TryOpenMixer(&why);
    return Complete(opened, std::move(why), silent, error);
}

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Complete(bool opened, std::string why, bool* silent,
                                                         std::string* error) {
    *silent = false;
    if (!opened) {
        *silent = true;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!TryOpenMixer(&why)) {
            *error = why;
            return nullptr;
        }
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0)) *silent = true;
    int rate = kRate, channels = 1;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kLoopChannels);
    g_open = true;
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(rate, channels));
}

SdlAudioOutput::SdlAudioOutput(int rate, int channels) : rate_(rate), channels_(channels) {}

SdlAudioOutput::~SdlAudioOutput() {
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

std::vector<int16_t> SdlAudioOutput::Convert(const AudioClip& clip, float pitch, int rate, int channels) {
    std::vector<int16_t> out;
    if (clip.samples.empty() || clip.channels < 1 || clip.sampleRate < 1 || pitch <= 0) return out;
    // Playing at pitch p is playing the samples as if they had been recorded p times faster.
    int from = std::max(1, int(std::lround(double(clip.sampleRate) * pitch)));
    SDL_AudioStream* s =
        SDL_NewAudioStream(AUDIO_S16SYS, Uint8(clip.channels), from, AUDIO_S16SYS, Uint8(channels), rate);
    if (!s) return out;
    const size_t frames = clip.samples.size() / size_t(clip.channels);
    const size_t wanted = size_t(std::llround(double(frames) * rate / from)) * size_t(channels);
    // The result is made in its final size and the stream's output taken straight into it, so that a music
    // loop of a few megabytes is not held in a buffer twice its size for as long as it plays. (The clip goes
    // into the stream whole: SDL's resampler does not give the same samples when fed in pieces.)
    out.reserve(wanted);
    SDL_AudioStreamPut(s, clip.samples.data(), int(frames * clip.channels * sizeof(int16_t)));
    // The resampler holds back its last few hundred frames even when flushed: silence behind the clip pushes
    // them out, and the result is cut to the clip's own length.
    std::vector<int16_t> tail(size_t(kResamplerTailFrames) * clip.channels, 0);
    SDL_AudioStreamPut(s, tail.data(), int(tail.size() * sizeof(int16_t)));
    SDL_AudioStreamFlush(s);
    int16_t piece[4096];
    for (int got; out.size() < wanted && (got = SDL_AudioStreamGet(s, piece, sizeof piece)) > 0;)
        out.insert(out.end(), piece, piece + std::min(size_t(got) / sizeof(int16_t), wanted - out.size()));
    SDL_FreeAudioStream(s);
    out.resize(out.size() / size_t(channels) * size_t(channels));
    return out;
}

Mix_Chunk* SdlAudioOutput::ChunkFor(const AudioClipPtr& clip, int pitchKey) {
    Chunk& c = chunks_[{clip.get(), pitchKey}];
    if (c.chunk && c.clip.lock() == clip) return c.chunk;
    if (c.chunk) Mix_FreeChunk(c.chunk);  // the address now belongs to another clip
    c.clip = clip;
    c.borrowed = nullptr;
    c.pcm.clear();
    if (pitchKey == kPitchSteps && clip->sampleRate == rate_ && clip->channels == channels_) {
        // Already in the device's format: the mixer reads the clip's own samples (it never writes to a
        // chunk), and the chunk keeps the clip alive for as long as it may be played.
        c.borrowed = clip;
        c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples.data())),
                                    Uint32(clip->samples.size() * sizeof(int16_t)));
        return c.chunk;
    }
    c.pcm = Convert(*clip, float(pitchKey) / kPitchSteps, rate_, channels_);
    c.chunk =
        c.pcm.empty() ? nullptr : Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()), Uint32(c.pcm.size() * 2));
    return c.chunk;
}

size_t SdlAudioOutput::convertedBytes() const {
    size_t bytes = 0;
    for (const auto& [key, c] : chunks_) bytes += c.pcm.size() * sizeof(int16_t);
    return bytes;
}

int SdlAudioOutput::LoopChannel() {
    int oldest = 0;
    for (int ch = 0; ch < kLoopChannels; ++ch) {
        if (!channelVoice_[ch] || !Mix_Playing(ch)) return ch;
        if (channelVoice_[ch] < channelVoice_[oldest]) oldest = ch;
    }
    Stop(channelVoice_[oldest]);  // more loops than channels: the oldest gives way
    return oldest;
}

int SdlAudioOutput::EffectChannel() const {
    for (int ch = kLoopChannels; ch < kChannels; ++ch)
        if (!Mix_Playing(ch)) return ch;
    return -1;
}

VoiceId SdlAudioOutput::Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    if (!clip || clip->samples.empty() || !(pitch > 0)) return 0;
    ForgetFinished();
    Mix_Chunk* chunk = ChunkFor(clip, PitchKey(pitch));
    if (!chunk) return 0;
    int channel = loop ? LoopChannel() : EffectChannel();
    if (channel < 0) return 0;  // every effect channel is busy: this one is not heard
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) return 0;
    if (paused_) Mix_Pause(channel);
    if (channelVoice_[channel]) voices_.erase(channelVoice_[channel]);
    VoiceId id = next_++;
    channelVoice_[channel] = id;
    voices_[id] = Voice{clip, chunk, channel, float(PitchKey(pitch)) / kPitchSteps, loop, SDL_GetTicks64(), PausedMs()};
    FreeUnusedChunks();
    return id;
}

bool SdlAudioOutput::Owns(VoiceId id, const Voice& v) const {
    return channelVoice_[v.channel] == id && Mix_GetChunk(v.channel) == v.chunk;
}

void SdlAudioOutput::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (Owns(voice, it->second)) {
        Mix_HaltChannel(it->second.channel);
        channelVoice_[it->second.channel] = 0;
    }
    voices_.erase(it);
}

void SdlAudioOutput::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end() && Owns(voice, it->second)) Mix_Volume(it->second.channel, MixVolume(volume));
}

bool SdlAudioOutput::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && Owns(voice, it->second) && Mix_Playing(it->second.channel);
}

uint64_t SdlAudioOutput::PausedMs() const { return pausedMs_ + (paused_ ? SDL_GetTicks64() - pauseStartedMs_ : 0); }

float SdlAudioOutput::PlaybackTime(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return 0;
    const Voice& v = it->second;
    double ms = double(SDL_GetTicks64() - v.startMs) - double(PausedMs() - v.pausedMsAtStart);
    double played = std::max(0.0, ms) / 1000.0 * v.pitch, length = v.clip->length();
    if (length <= 0) return 0;
    return float(v.loop ? std::fmod(played, length) : std::min(played, length));
}

void SdlAudioOutput::SetPaused(bool p) {
    if (p == paused_) return;
    if (p) {
        pauseStartedMs_ = SDL_GetTicks64();
        Mix_Pause(-1);
    } else {
        pausedMs_ += SDL_GetTicks64() - pauseStartedMs_;
        Mix_Resume(-1);
    }
    paused_ = p;
}

void SdlAudioOutput::SetMasterVolume(float volume) { Mix_MasterVolume(MixVolume(volume)); }

void SdlAudioOutput::ForgetFinished() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!IsPlaying(it->first)) {
            if (Owns(it->first, it->second)) channelVoice_[it->second.channel] = 0;
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlAudioOutput::FreeUnusedChunks() {
    if (chunks_.size() <= kCachedChunks) return;
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool inUse = false;
        for (int ch = 0; ch < kChannels && !inUse; ++ch)
            inUse = Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk;
        if (!inUse) {
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

SdlAudioOpening::SdlAudioOpening() {
    RouteSdlLog();
    // Only the device's own driver is tried off the calling thread: the dummy fallback sets a hint, and SDL's
    // hints are not safe to change while the window is being made.
    if (!g_open) {
        attempt_ = std::async(std::launch::async, [] {
            Attempt a;
            a.opened = TryOpenMixer(&a.why);
            return a;
        });
    }
}

SdlAudioOpening::~SdlAudioOpening() {
    if (!attempt_.valid()) return;
    // Abandoned (the window did not open): the device must not stay held by an output nobody owns.
    if (attempt_.get().opened) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<AudioOutput> SdlAudioOpening::Finish(Log& log) {
    bool silent = false;
    std::string error;
    std::unique_ptr<AudioOutput> out;
    std::string why;
    if (attempt_.valid()) {
        Attempt a = attempt_.get();
        why = a.why;
        out = SdlAudioOutput::Complete(a.opened, std::move(a.why), &silent, &error);
    } else {
        out = SdlAudioOutput::Open(&silent, &error);
    }
    for (const std::string& line : TakeHeld()) log.Info(line);
    if (!out) out = std::make_unique<SilentAudioOutput>();
    const char* kSilent = "no sound device: sound is silent";
    if ((silent || !error.empty()) && !log.Contains(kSilent))
        log.Info(why.empty() ? std::string(kSilent) : std::string(kSilent) + " (" + why + ")");
    return out;
}

SdlLogHeld::SdlLogHeld() { ++g_heldEverywhere; }
SdlLogHeld::~SdlLogHeld() { --g_heldEverywhere; }

std::unique_ptr<AudioOutput> MakeSdlAudioOutput(Log& log) { return SdlAudioOpening().Finish(log); }

}  // namespace engine
