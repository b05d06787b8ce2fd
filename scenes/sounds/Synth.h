#pragma once
// A small additive and subtractive synthesizer, just enough to make the game's effects and music loops at
// start-up. Everything renders into float signals at full scale 1.0; a clip is made from a signal last.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AudioClip.h"

namespace scenes::synth {

constexpr int kSampleRate = 44100;

using Signal = std::vector<float>;

int Samples(double seconds);
float MidiToHz(float midi);

// A sine of a phase given in cycles, from a table: the clips sum millions of partial-samples at start-up.
float SineCycles(double phase);

// Deterministic white noise and random choices (xorshift32), so every start-up makes the same sounds.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next();  // in [-1, 1)
    float Uniform(float lo, float hi);

private:
    uint32_t state_;
};

// A value that moves geometrically from `from` to `to` over `seconds`, then holds: pitch drops and sweeps,
// filter cutoffs that open or close.
struct Glide {
    float from = 440.0f;
    float to = 440.0f;
    float seconds = 0.0f;
    static Glide Fixed(float v) { return {v, v, 0.0f}; }
};

// Attack is a linear rise; decay is the time the part above `sustain` takes to fall by 60 dB (exponential,
// like a struck body); release is a linear fall to silence once the note's gate ends.
struct Adsr {
    float attack = 0.002f;
    float decay = 0.3f;
    float sustain = 0.0f;
    float release = 0.03f;
};

// One sine component of a tone; t60 is its own ring time (0 keeps it as long as the envelope).
struct Partial {
    float ratio = 1.0f;
    float gain = 1.0f;
    float t60 = 0.0f;
};

struct Instrument {
    std::vector<Partial> partials;
    Adsr env;
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
};

enum class FilterKind { LowPass, BandPass, HighPass };

// Filtered noise: shakers, cracks, chomps, the hiss of a shatter.
struct NoiseHit {
    FilterKind kind = FilterKind::BandPass;
    Glide cutoff = Glide::Fixed(1000.0f);
    float q = 0.7f;
    Adsr env;
};

// A note lasts gate + release seconds (this many samples) and starts and ends at silence.
size_t NoteSamples(const Adsr& env, float gate);
Signal Play(const Instrument& instrument, Glide pitch, float gate);
Signal Play(const Instrument& instrument, float hz, float gate);
Signal Play(const NoiseHit& hit, float gate, Noise& noise);

// An instrument that keeps the notes it has played: a loop strikes the same few pitches and lengths again and
// again, and rendering each only once keeps start-up quick.
class Voice {
public:
    explicit Voice(Instrument instrument) : instrument_(std::move(instrument)) {}
    const Signal& Note(float hz, float gate);

private:
    Instrument instrument_;
    std::map<std::pair<float, int>, Signal> notes_;
};

// A few takes of a noise hit, to be played in turn as a sampler would: fresh noise for every hit of a
// shaker costs start-up time and sounds no different.
std::vector<Signal> Takes(const NoiseHit& hit, float gate, int count, Noise& noise);

// A state-variable filter (trapezoidal, stays stable up to Nyquist) run over a whole signal.
void Filter(Signal& signal, FilterKind kind, Glide cutoff, float q);

// Sums notes into one buffer. A one-shot grows to hold its last note; a loop has a fixed length and wraps
// every tail that would ring past its end around to the start, so the last sample flows into the first.
class Mix {
public:
    static Mix OneShot() { return Mix(0, false); }
    static Mix Loop(int samples) { return Mix(samples, true); }

    void Add(double atSeconds, const Signal& note, float gain = 1.0f);
    const Signal& signal() const { return out_; }
    Signal Take() { return std::move(out_); }

private:
    Mix(int samples, bool loop) : out_(size_t(samples), 0.0f), loop_(loop) {}
    Signal out_;
    bool loop_;
};

// Scales the signal so that its largest sample sits at `peak` (below 1.0, so nothing clips) and quantises it
// to a mono 16-bit clip.
engine::AudioClipPtr ToClip(std::string name, const Signal& signal, float peak);

// Scales the signal to the given RMS level instead, so that clips of different density sound equally loud,
// unless that would push its largest sample past `maxPeak`; then quantises as ToClip does.
engine::AudioClipPtr ToClipAtLoudness(std::string name, const Signal& signal, float rms, float maxPeak);

// A clip that carries only its length (mono, at the synthesizer's rate), for outputs that play nothing.
engine::AudioClipPtr TimedClip(std::string name, size_t frames);

// A recipe is written once against a studio and carried out by either of two: the Renderer makes the sound,
// the Timer works out only how long it lasts (every note's length and start, and the noise's course, which
// later choices depend on) without rendering a sample.
struct Renderer {
    using Signal = synth::Signal;
    using Mix = synth::Mix;
    static Mix OneShot() { return Mix::OneShot(); }
    static Signal Play(const Instrument& i, Glide pitch, float gate) { return synth::Play(i, pitch, gate); }
    static Signal Play(const Instrument& i, float hz, float gate) { return synth::Play(i, hz, gate); }
    static Signal Play(const NoiseHit& hit, float gate, Noise& noise) { return synth::Play(hit, gate, noise); }
    static void Filter(Signal& s, FilterKind kind, Glide cutoff, float q) { synth::Filter(s, kind, cutoff, q); }
    static engine::AudioClipPtr ToClip(std::string name, const Signal& s, float peak) {
        return synth::ToClip(std::move(name), s, peak);
    }
    static engine::AudioClipPtr ToClipAtLoudness(std::string name, const Signal& s, float rms, float maxPeak) {
        return synth::ToClipAtLoudness(std::move(name), s, rms, maxPeak);
    }
};

struct Timer {
    // A signal's length in samples, and nothing of its sound.
    struct Signal {
        size_t samples = 0;
        size_t size() const { return samples; }
    };
    // A one-shot mix grows to hold its last note, as the Renderer's does.
    class Mix {
    public:
        void Add(double atSeconds, const Signal& note, float gain = 1.0f);
        const Signal& signal() const { return out_; }
        Signal Take() { return out_; }

    private:
        Signal out_;
    };
    static Mix OneShot() { return {}; }
    static Signal Play(const Instrument& i, Glide, float gate) { return {NoteSamples(i.env, gate)}; }
    static Signal Play(const Instrument& i, float, float gate) { return {NoteSamples(i.env, gate)}; }
    static Signal Play(const NoiseHit& hit, float gate, Noise& noise);
    static void Filter(Signal&, FilterKind, Glide, float) {}
    static engine::AudioClipPtr ToClip(std::string name, const Signal& s, float) {
        return TimedClip(std::move(name), s.samples);
    }
    static engine::AudioClipPtr ToClipAtLoudness(std::string name, const Signal& s, float, float) {
        return TimedClip(std::move(name), s.samples);
    }
};

}  // namespace scenes::synth
