/*
 * Turns note descriptions into float signals, sums them into a mix and quantises the result to
 * mono 16-bit clips. A tone is a sum of decaying table sines and a noise hit is filtered random
 * samples; both are then shaped by an envelope that also fixes their length. Mix::Add lays the
 * signals at their start samples, and one of the two ToClip functions picks a single gain for the
 * whole buffer. The Timer follows the same path for lengths alone, so it shares the rounding in
 * NoteSamples and StartSample and draws as many noise values as real rendering. Noise is passed by
 * reference and advances with each draw, so the order of calls shapes the sound.
 */
#include "scenes/sounds/Synth.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace scenes::synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTableSize = 4096;
// Partials closer to Nyquist than this would alias into audible whistles.
constexpr double kHighestPartialHz = 0.45 * kSampleRate;

// The table has one entry more than its size, a repeat of the cycle's start, so that interpolating
// from the last index can read i + 1 without a wrap.
const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) t[size_t(i)] = float(std::sin(2.0 * kPi * i / kTableSize));
        return t;
    }();
    return table;
}

// Level of the envelope for every sample of a note of gate + release seconds.
Signal Envelope(const Adsr& env, float gate) {
    const int gateN = Samples(gate);
    // At least one release sample is kept, so there is always a place for the final zero.
    // NoteSamples applies the same minimum; if the two differed, the release loop would miss the
    // end of the buffer or run past it.
    const int releaseN = std::max(1, Samples(env.release));
    const int attackN = std::max(1, Samples(env.attack));
    // The factor per sample that multiplies up to 0.001, or 60 dB down, after `decay` seconds.
    // With no decay it is 0, so the level drops to sustain one sample after the peak.
    const float decayStep = env.decay > 0 ? float(std::pow(0.001, 1.0 / (env.decay * kSampleRate))) : 0.0f;
    Signal level(NoteSamples(env, gate));
    // A gate shorter than the attack cuts the rise short. With an attack of 88 samples and a gate
    // of 44, the last level is 43/88 and the release falls from there.
    const int rise = std::min(attackN, gateN);
    for (int i = 0; i < rise; ++i) level[size_t(i)] = float(i) / float(attackN);
    float above = 1.0f - env.sustain;
    for (int i = rise; i < gateN; ++i, above *= decayStep) level[size_t(i)] = env.sustain + above;
    // The release starts from wherever the gate left the note and reaches exactly zero on its last sample.
    const double from = gateN > 0 ? level[size_t(gateN - 1)] : 0.0;
    for (int j = 0; j < releaseN; ++j) level[size_t(gateN + j)] = float(from * (1.0 - double(j + 1) / releaseN));
    return level;
}

// How far the fundamental's phase moves at each sample, in cycles; empty when the pitch is steady, so that
// steady notes (nearly all of them) skip the per-sample work.
std::vector<double> FundamentalSteps(const Instrument& instrument, Glide pitch, size_t n) {
    const int glideN = pitch.from == pitch.to ? 0 : Samples(pitch.seconds);
    // Turns semitones into a fraction of the frequency: a depth of 1 gives about 0.058, so the
    // pitch swings by nearly 6 percent each way.
    const double vibratoDepth = instrument.vibratoSemitones * std::log(2.0) / 12.0;
    if (glideN == 0 && (vibratoDepth == 0.0 || instrument.vibratoHz <= 0.0f)) return {};
    // Equal ratios per sample make the glide geometric. From 110 to 48 Hz in 0.07 s there are 3087
    // steps of about 0.99973 each. Both pitches must be above zero.
    const double glideStep = glideN > 0 ? std::pow(double(pitch.to) / pitch.from, 1.0 / glideN) : 1.0;
    // Vibrato fades in over a quarter second, as a player's would.
    const double vibratoRamp = 1.0 / (0.25 * kSampleRate);
    std::vector<double> steps(n);
    double hz = glideN > 0 ? pitch.from : pitch.to;
    for (size_t i = 0; i < n; ++i) {
        double f = hz;
        if (vibratoDepth != 0.0) {
            const double depth = vibratoDepth * std::min(1.0, double(i) * vibratoRamp);
            f *= 1.0 + depth * SineCycles(double(i) * instrument.vibratoHz / kSampleRate);
        }
        steps[i] = f / kSampleRate;
        // Once the glide has run its samples the pitch is set to the target itself, so rounding
        // gathered in the products does not leave the held note out of tune.
        hz = int(i) + 1 < glideN ? hz * glideStep : pitch.to;
    }
    return steps;
}

// Oscillator phases are 32-bit fixed point (the whole range is one cycle), so they wrap for free and their
// top bits index the sine table.
constexpr double kCycle = 4294967296.0;
constexpr int kFractionBits = 20;  // 32 bits less the 12 that index a 4096-entry table
static_assert(kTableSize == 1 << (32 - kFractionBits));

// The top 12 bits choose the entry and the low 20 bits blend towards the next. Phase 0x40000000, a
// quarter cycle, gives index 1024 and no fraction, which is the sine's peak.
inline float TableSine(const float* table, uint32_t phase) {
    const uint32_t i = phase >> kFractionBits;
    const float t = float(phase & ((1u << kFractionBits) - 1)) * (1.0f / float(1u << kFractionBits));
    return table[i] + t * (table[i + 1] - table[i]);
}

// Adds one partial on top of what `out` already holds. Empty `steps` means a steady pitch, which
// needs just one phase advance for the whole note; otherwise the advance is worked out for each
// sample.
void AddPartial(Signal& out, const Partial& partial, double steadyStep, const std::vector<double>& steps) {
    const float* table = SineTable().data();
    const float decay = partial.t60 > 0 ? float(std::pow(0.001, 1.0 / (partial.t60 * kSampleRate))) : 1.0f;
    // Once 80 dB down a partial is lost under the rest of the note, so its tail is not rendered.
    const size_t end =
        partial.t60 > 0 ? std::min(out.size(), size_t(partial.t60 * 80.0 / 60.0 * kSampleRate)) : out.size();
    float amp = partial.gain;
    uint32_t phase = 0;
    if (steps.empty()) {
        // The product must stay below one cycle per sample to fit 32 bits; Play sees to that by
        // leaving out partials that are too high. A 440 Hz partial advances by about 42.85 million
        // a sample.
        const uint32_t advance = uint32_t(partial.ratio * steadyStep * kCycle);
        for (size_t i = 0; i < end; ++i, phase += advance, amp *= decay) out[i] += amp * TableSine(table, phase);
        return;
    }
    for (size_t i = 0; i < end; ++i, amp *= decay) {
        out[i] += amp * TableSine(table, phase);
        phase += uint32_t(partial.ratio * steps[i] * kCycle);
    }
}

// The filter's memory is ic1 and ic2, and Tune leaves them alone, so the cutoff can move in
// mid-signal without a restart. Tune has to run before the first Run, since the initial
// coefficients are zero.
struct Svf {
    double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1;

    void Tune(double hz, double q) {
        // The upper limit keeps the tangent below its pole at half the sample rate, where g would
        // blow up. Nothing guards q, which must not be zero.
        hz = std::clamp(hz, 10.0, 0.49 * kSampleRate);
        const double g = std::tan(kPi * hz / kSampleRate);
        k = 1.0 / q;
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }

    // One step yields both the band (v1) and the low (v2) output; the high output is what remains
    // of the input once k * v1 and v2 are taken away.
    float Run(double v0, FilterKind kind) {
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        switch (kind) {
            case FilterKind::LowPass:
                return float(v2);
            case FilterKind::BandPass:
                return float(k * v1);  // unity gain at the centre
            case FilterKind::HighPass:
                break;
        }
        return float(v0 - k * v1 - v2);
    }
};

}  // namespace

int Samples(double seconds) { return int(std::lround(seconds * kSampleRate)); }

// Gate and release are rounded separately, as Envelope does. Lengths of 10.4 samples each give 20,
// where rounding their sum would give 21.
size_t NoteSamples(const Adsr& env, float gate) { return size_t(Samples(gate) + std::max(1, Samples(env.release))); }

float MidiToHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

float SineCycles(double phase) {
    const double x = (phase - std::floor(phase)) * kTableSize;
    // A tiny negative phase can round up to a whole cycle after the floor, making x 4096. The cap
    // then gives index 4095 with t = 1, which reads the table's extra entry.
    const int i = std::min(int(x), kTableSize - 1);
    const float t = float(x - i);
    const auto& table = SineTable();
    return table[size_t(i)] + t * (table[size_t(i) + 1] - table[size_t(i)]);
}

float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Keeps the top 24 bits, which a float holds exactly: 0 maps to -1 and 16777215 to just under
    // 1.
    return float(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

// Uses up one draw, so an added call changes everything later made from the same generator.
float Noise::Uniform(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

Signal Play(const Instrument& instrument, Glide pitch, float gate) {
    const Signal level = Envelope(instrument.env, gate);
    Signal out(level.size(), 0.0f);
    const std::vector<double> steps = FundamentalSteps(instrument, pitch, out.size());
    // The higher end of the glide decides which partials are dropped, so none passes the limit on
    // the way. The limit is 19845 Hz: a partial at ratio 9.3 goes once the fundamental exceeds
    // about 2134 Hz.
    const double highestFundamental = std::max(pitch.from, pitch.to);
    for (const Partial& partial : instrument.partials) {
        if (partial.ratio * highestFundamental > kHighestPartialHz) continue;
        AddPartial(out, partial, double(pitch.to) / kSampleRate, steps);
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] *= level[i];
    return out;
}

Signal Play(const Instrument& instrument, float hz, float gate) { return Play(instrument, Glide::Fixed(hz), gate); }

// Draws one value per sample of the note, release included; Timer::Play must draw the same number.
Signal Play(const NoiseHit& hit, float gate, Noise& noise) {
    Signal out = Envelope(hit.env, gate);
    Signal raw(out.size());
    for (float& s : raw) s = noise.Next();
    Filter(raw, hit.kind, hit.cutoff, hit.q);
    for (size_t i = 0; i < out.size(); ++i) out[i] *= raw[i];
    return out;
}

void Filter(Signal& signal, FilterKind kind, Glide cutoff, float q) {
    // Retuning costs a tangent, so a moving cutoff is retuned every few samples, well below hearing.
    constexpr int kRetune = 16;
    const int glideN = Samples(cutoff.seconds);
    const double ratio = glideN > 0 ? double(cutoff.to) / cutoff.from : 1.0;
    Svf svf;
    for (size_t i = 0; i < signal.size(); ++i) {
        // The first sample always tunes the filter before it runs. The cutoff moves by equal
        // ratios: halfway from 1000 to 4000 Hz it stands at 2000.
        if (i % kRetune == 0) {
            const double t = glideN > 0 ? std::min(1.0, double(i) / glideN) : 1.0;
            svf.Tune(glideN > 0 ? cutoff.from * std::pow(ratio, t) : cutoff.to, q);
        }
        signal[i] = svf.Run(signal[i], kind);
    }
}

namespace {

long StartSample(double atSeconds) { return std::lround(atSeconds * kSampleRate); }

}  // namespace

void Mix::Add(double atSeconds, const Signal& note, float gain) {
    const long start = StartSample(atSeconds);
    if (!loop_) {
        assert(start >= 0);
        if (out_.size() < size_t(start) + note.size()) out_.resize(size_t(start) + note.size(), 0.0f);
        for (size_t i = 0; i < note.size(); ++i) out_[size_t(start) + i] += gain * note[i];
        return;
    }
    const long size = long(out_.size());
    assert(size > 0);
    // The remainder of a negative start is negative, so the size is added and the remainder taken
    // again: start -5 in a loop of 100 lands on 95.
    size_t at = size_t(((start % size) + size) % size);
    // Copies in runs that stop at the buffer's end and resume at its start. With size 100 and
    // position 90, a note of 25 goes in as 10 and then 15; a note longer than the loop goes round
    // again.
    for (size_t i = 0; i < note.size(); at = 0) {
        const size_t run = std::min(note.size() - i, out_.size() - at);
        for (size_t k = 0; k < run; ++k) out_[at + k] += gain * note[i + k];
        i += run;
    }
}

void Timer::Mix::Add(double atSeconds, const Signal& note, float) {
    const long start = StartSample(atSeconds);
    assert(start >= 0);
    out_.samples = std::max(out_.samples, size_t(start) + note.samples);
}

Timer::Signal Timer::Play(const NoiseHit& hit, float gate, Noise& noise) {
    const size_t n = NoteSamples(hit.env, gate);
    for (size_t i = 0; i < n; ++i) noise.Next();
    return {n};
}

// The key holds the gate in samples, so gates that round alike share a note. The reference stays
// good while the Voice lives, because a std::map does not move its entries when others are added.
const Signal& Voice::Note(float hz, float gate) {
    auto [it, added] = notes_.try_emplace({hz, Samples(gate)});
    if (added) it->second = Play(instrument_, hz, gate);
    return it->second;
}

std::vector<Signal> Takes(const NoiseHit& hit, float gate, int count, Noise& noise) {
    std::vector<Signal> takes;
    for (int i = 0; i < count; ++i) takes.push_back(Play(hit, gate, noise));
    return takes;
}

namespace {

float PeakOf(const Signal& signal) {
    float loudest = 0.0f;
    for (float s : signal) loudest = std::max(loudest, std::fabs(s));
    return loudest;
}

// A scale of 0 gives silence of the same length. Full scale is 32767 on both sides, so -32768 is
// not produced.
engine::AudioClipPtr Quantise(std::string name, const Signal& signal, float scale) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kSampleRate;
    clip->channels = 1;
    clip->samples.resize(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        // Rounds half away from zero as lround does, without its library call: the float widens to double
        // exactly and the added half is exact there too, so truncation gives the same integer.
        const double v = double(std::clamp(signal[i] * scale, -1.0f, 1.0f) * 32767.0f);
        clip->samples[i] = int16_t(int(v + std::copysign(0.5, v)));
    }
    return clip;
}

}  // namespace

// Leaves `samples` empty and puts the length in `timedFrames`.
engine::AudioClipPtr TimedClip(std::string name, size_t frames) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kSampleRate;
    clip->channels = 1;
    clip->timedFrames = frames;
    return clip;
}

engine::AudioClipPtr ToClip(std::string name, const Signal& signal, float peak) {
    assert(peak > 0.0f && peak < 1.0f);
    const float loudest = PeakOf(signal);
    // A loudest sample of 2.5 with a peak of 0.7 gives a gain of 0.28. An empty or silent signal
    // has no peak to divide by and takes 0.
    return Quantise(std::move(name), signal, loudest > 0.0f ? peak / loudest : 0.0f);
}

engine::AudioClipPtr ToClipAtLoudness(std::string name, const Signal& signal, float rms, float maxPeak) {
    assert(rms > 0.0f && maxPeak > 0.0f && maxPeak < 1.0f);
    double sum = 0.0;
    for (float s : signal) sum += double(s) * s;
    const float current = signal.empty() ? 0.0f : float(std::sqrt(sum / double(signal.size())));
    const float loudest = PeakOf(signal);
    if (current <= 0.0f) return Quantise(std::move(name), signal, 0.0f);
    // The smaller gain wins. For an RMS of 0.2 and targets 0.08 and 0.63, a loudest sample of 1.5
    // gives 0.4 against 0.42, so loudness decides; at 2.0 the peak allows just 0.315. The silent
    // case has already returned, so neither division is by zero.
    return Quantise(std::move(name), signal, std::min(rms / current, maxPeak / loudest));
}

}  // namespace scenes::synth
