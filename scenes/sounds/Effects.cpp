// The one-shot effects. Each is a handful of struck tones and noise hits, enveloped so that it starts and
// ends at silence; each is written once and carried out by the Renderer (the sound) or the Timer (its length).
#include "scenes/sounds/SoundRecipes.h"
#include "scenes/sounds/Synth.h"

namespace scenes::sounds {
namespace {

using namespace synth;

// A held envelope: the partials' own ring times shape the note, this only fades it in and out.
constexpr Adsr Held(float attack, float release) { return {attack, 0.0f, 1.0f, release}; }

// A bright small bell: harmonic, with quick upper partials, for chimes and arpeggios.
Instrument Chime(float ring) {
    return {{{1.0f, 1.0f, ring}, {2.0f, 0.35f, ring * 0.5f}, {3.0f, 0.15f, ring * 0.3f}, {4.2f, 0.08f, ring * 0.15f}},
            Held(0.002f, 0.12f)};
}

}  // namespace

template <class Studio>
engine::AudioClipPtr EggTap() {
    auto mix = Studio::OneShot();
    // The shell answers as a small hollow body whose pitch sags right after the strike.
    const Instrument shell{{{1.0f, 1.0f, 0.09f}, {2.31f, 0.35f, 0.05f}, {4.1f, 0.12f, 0.025f}}, Held(0.001f, 0.03f)};
    mix.Add(0.0, Studio::Play(shell, Glide{620.0f, 430.0f, 0.04f}, 0.12f));
    Noise noise(0x5EED0001u);
    const NoiseHit knock{FilterKind::BandPass, Glide{2600.0f, 1200.0f, 0.02f}, 1.2f, {0.0005f, 0.015f, 0.0f, 0.01f}};
    mix.Add(0.0, Studio::Play(knock, 0.02f, noise), 0.4f);
    return Studio::ToClip("eggTap", mix.signal(), kEffectPeak);
}

template <class Studio>
engine::AudioClipPtr RewardEarned() {
    auto mix = Studio::OneShot();
    const Instrument bell = Chime(0.9f);
    const float arpeggio[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) {
        const float gate = i == 3 ? 0.75f : 0.45f;
        mix.Add(0.07 * i, Studio::Play(bell, MidiToHz(arpeggio[i]), gate), i == 3 ? 1.0f : 0.8f);
    }
    // A soft chord under the top note holds the reward open for a moment.
    mix.Add(0.21, Studio::Play(Chime(1.2f), MidiToHz(79), 0.7f), 0.3f);
    mix.Add(0.21, Studio::Play(Chime(1.2f), MidiToHz(76), 0.7f), 0.25f);
    // Sparkle: tiny high pings scattered over the ringing chord, thinning out.
    Noise noise(0x5EED0002u);
    const Instrument ping{{{1.0f, 1.0f, 0.12f}, {2.0f, 0.2f, 0.05f}}, Held(0.001f, 0.03f)};
    const float sparkle[] = {100, 103, 105, 108, 110, 112};  // E7..E8, pentatonic
    for (int i = 0; i < 14; ++i) {
        const double at = 0.18 + 0.6 * (i / 14.0) + noise.Uniform(0.0f, 0.03f);
        const float note = sparkle[int(noise.Uniform(0.0f, 5.99f))];
        mix.Add(at, Studio::Play(ping, MidiToHz(note), 0.12f), 0.22f * (1.0f - i / 18.0f));
    }
    return Studio::ToClip("rewardEarned", mix.signal(), kEffectPeak);
}

template <class Studio>
engine::AudioClipPtr InterfaceClick() {
    auto mix = Studio::OneShot();
    const Instrument blip{{{1.0f, 1.0f, 0.03f}, {2.0f, 0.3f, 0.015f}}, Held(0.0008f, 0.01f)};
    mix.Add(0.0, Studio::Play(blip, Glide{1500.0f, 1100.0f, 0.01f}, 0.035f));
    Noise noise(0x5EED0003u);
    const NoiseHit tick{FilterKind::HighPass, Glide::Fixed(4000.0f), 0.7f, {0.0003f, 0.004f, 0.0f, 0.003f}};
    mix.Add(0.0, Studio::Play(tick, 0.004f, noise), 0.25f);
    return Studio::ToClip("interfaceClick", mix.signal(), kEffectPeak);
}

template <class Studio>
engine::AudioClipPtr PowerUpButton() {
    auto mix = Studio::OneShot();
    // A bright buzzy tone that climbs two octaves with a fast wobble, then lands on a ding.
    Instrument riser{{{1.0f, 1.0f}, {2.0f, 0.4f}, {3.0f, 0.3f}, {4.0f, 0.15f}, {5.0f, 0.1f}}, Held(0.01f, 0.1f)};
    riser.vibratoHz = 14.0f;
    riser.vibratoSemitones = 0.5f;
    mix.Add(0.0, Studio::Play(riser, Glide{220.0f, 880.0f, 0.33f}, 0.36f), 0.6f);
    const Instrument shine{{{1.0f, 1.0f}}, Held(0.02f, 0.1f)};
    mix.Add(0.0, Studio::Play(shine, Glide{440.0f, 1760.0f, 0.33f}, 0.36f), 0.2f);
    mix.Add(0.33, Studio::Play(Chime(0.45f), MidiToHz(93), 0.32f), 0.7f);   // A6
    mix.Add(0.36, Studio::Play(Chime(0.45f), MidiToHz(100), 0.3f), 0.35f);  // E7
    return Studio::ToClip("powerUpButton", mix.signal(), kEffectPeak);
}

template <class Studio>
engine::AudioClipPtr ButtonLocked() {
    auto mix = Studio::OneShot();
    // Two low, dull buzzes, the second lower: a saw with its top dulled and then filtered.
    Instrument buzz{{}, Held(0.006f, 0.03f)};
    for (int k = 1; k <= 10; ++k) buzz.partials.push_back({float(k), 1.0f / k, k < 4 ? 0.0f : 0.15f});
    mix.Add(0.0, Studio::Play(buzz, Glide{130.0f, 118.0f, 0.12f}, 0.12f));
    mix.Add(0.17, Studio::Play(buzz, Glide{116.0f, 104.0f, 0.12f}, 0.12f));
    auto dull = mix.Take();
    Studio::Filter(dull, FilterKind::LowPass, Glide::Fixed(900.0f), 0.7f);
    // A steady buzz is far denser than a struck sound, so it is levelled by loudness, not by its peak.
    return Studio::ToClipAtLoudness("buttonLocked", dull, 0.15f, kEffectPeak);
}

template <class Studio>
engine::AudioClipPtr CandyCaneCracked() {
    auto mix = Studio::OneShot();
    Noise noise(0x5EED0006u);
    // The crack: a sharp snap and a run of smaller splinters, then a low knock of the body breaking.
    const NoiseHit snap{FilterKind::BandPass, Glide{4200.0f, 2500.0f, 0.03f}, 0.9f, {0.0005f, 0.03f, 0.0f, 0.01f}};
    const float splinters[][2] = {{0.0f, 1.0f}, {0.015f, 0.7f}, {0.032f, 0.8f}, {0.05f, 0.5f}, {0.07f, 0.35f}};
    for (const auto& [at, gain] : splinters) mix.Add(at, Studio::Play(snap, 0.015f, noise), gain);
    const NoiseHit body{FilterKind::BandPass, Glide::Fixed(900.0f), 1.5f, {0.001f, 0.05f, 0.0f, 0.02f}};
    mix.Add(0.0, Studio::Play(body, 0.04f, noise), 0.5f);
    // The sweet part: a major third of little bells.
    mix.Add(0.06, Studio::Play(Chime(0.5f), MidiToHz(96), 0.45f), 0.3f);  // C7
    mix.Add(0.1, Studio::Play(Chime(0.5f), MidiToHz(100), 0.4f), 0.25f);  // E7
    return Studio::ToClip("candyCaneCracked", mix.signal(), kEffectPeak);
}

template <class Studio>
engine::AudioClipPtr DiamondsCracked() {
    auto mix = Studio::OneShot();
    Noise noise(0x5EED0007u);
    const NoiseHit hiss{FilterKind::HighPass, Glide{3000.0f, 6000.0f, 0.2f}, 0.7f, {0.001f, 0.18f, 0.0f, 0.05f}};
    mix.Add(0.0, Studio::Play(hiss, 0.25f, noise), 0.5f);
    // Shards of glass: short inharmonic pings, dense at the break and thinning out.
    for (int i = 0; i < 28; ++i) {
        const float u = noise.Uniform(0.0f, 1.0f);
        const double at = 0.3 * u * u;
        const Instrument shard{{{1.0f, 1.0f, noise.Uniform(0.05f, 0.15f)}, {2.7f, 0.3f, 0.03f}}, Held(0.0005f, 0.02f)};
        const float gain = noise.Uniform(0.2f, 0.5f) * float(1.0 - at / 0.4);
        mix.Add(at, Studio::Play(shard, noise.Uniform(2500.0f, 9000.0f), 0.15f), gain);
    }
    // The shimmer: a high major chord that swells in and trembles as it fades.
    Instrument glow{{{1.0f, 1.0f, 1.0f}, {2.0f, 0.15f, 0.4f}}, {0.02f, 0.0f, 1.0f, 0.2f}};
    glow.vibratoHz = 6.0f;
    glow.vibratoSemitones = 0.08f;
    const float chord[] = {100, 104, 107, 112};  // E7 G#7 B7 E8
    for (int i = 0; i < 4; ++i) mix.Add(0.08 + 0.03 * i, Studio::Play(glow, MidiToHz(chord[i]), 0.8f), 0.22f);
    return Studio::ToClip("diamondsCracked", mix.signal(), kEffectPeak);
}

template <class Studio>
engine::AudioClipPtr Eat() {
    auto mix = Studio::OneShot();
    Noise noise(0x5EED0008u);
    // Three chomps: a closing mouth is a band of noise sliding down, with a soft thump of the jaw.
    const NoiseHit chomp{FilterKind::BandPass, Glide{1400.0f, 500.0f, 0.07f}, 1.2f, {0.004f, 0.08f, 0.0f, 0.02f}};
    const NoiseHit crunch{FilterKind::HighPass, Glide::Fixed(3500.0f), 0.7f, {0.001f, 0.02f, 0.0f, 0.01f}};
    const Instrument jaw{{{1.0f, 1.0f, 0.08f}}, Held(0.002f, 0.02f)};
    const float gains[] = {1.0f, 0.85f, 0.7f};
    for (int i = 0; i < 3; ++i) {
        const double at = 0.17 * i;
        mix.Add(at, Studio::Play(chomp, 0.07f, noise), gains[i]);
        mix.Add(at, Studio::Play(crunch, 0.02f, noise), 0.25f * gains[i]);
        mix.Add(at + 0.01, Studio::Play(jaw, Glide{170.0f, 90.0f, 0.05f}, 0.06f), 0.25f * gains[i]);
    }
    return Studio::ToClip("eat", mix.signal(), kEffectPeak);
}

template engine::AudioClipPtr EggTap<synth::Renderer>();
template engine::AudioClipPtr EggTap<synth::Timer>();
template engine::AudioClipPtr RewardEarned<synth::Renderer>();
template engine::AudioClipPtr RewardEarned<synth::Timer>();
template engine::AudioClipPtr InterfaceClick<synth::Renderer>();
template engine::AudioClipPtr InterfaceClick<synth::Timer>();
template engine::AudioClipPtr PowerUpButton<synth::Renderer>();
template engine::AudioClipPtr PowerUpButton<synth::Timer>();
template engine::AudioClipPtr ButtonLocked<synth::Renderer>();
template engine::AudioClipPtr ButtonLocked<synth::Timer>();
template engine::AudioClipPtr CandyCaneCracked<synth::Renderer>();
template engine::AudioClipPtr CandyCaneCracked<synth::Timer>();
template engine::AudioClipPtr DiamondsCracked<synth::Renderer>();
template engine::AudioClipPtr DiamondsCracked<synth::Timer>();
template engine::AudioClipPtr Eat<synth::Renderer>();
template engine::AudioClipPtr Eat<synth::Timer>();

}  // namespace scenes::sounds
