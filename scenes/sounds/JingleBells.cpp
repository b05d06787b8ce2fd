// "jingleBellsInstrumental": the chorus of the traditional "Jingle Bells" in C major at 150 beats a minute,
// sixteen bars (25.6 s), looping. A soft flute carries the tune with a glockenspiel an octave above it, over
// an oom-pah of bass and piano chords and a shake of sleigh bells on every beat.
#include <vector>

#include "scenes/sounds/MusicScore.h"
#include "scenes/sounds/SoundRecipes.h"

namespace scenes::sounds {
namespace {

using namespace synth;

const Grid kGrid{150.0, 4, 2};
constexpr const char* kName = "jingleBellsInstrumental";
constexpr int kBars = 16;

Instrument Flute() {
    Instrument flute{{{1.0f, 1.0f}, {2.0f, 0.18f}, {3.0f, 0.06f}}, {0.03f, 0.3f, 0.75f, 0.08f}};
    flute.vibratoHz = 5.0f;
    flute.vibratoSemitones = 0.12f;
    return flute;
}

// Glockenspiel bars ring with their inharmonic overtones, which is what makes them sound like bells.
const Instrument kGlockenspiel{{{1.0f, 1.0f, 1.0f}, {2.76f, 0.35f, 0.3f}, {5.4f, 0.15f, 0.12f}, {8.93f, 0.06f, 0.06f}},
                               {0.001f, 0.0f, 1.0f, 0.1f}};
const Instrument kPiano{{{1.0f, 1.0f, 1.2f}, {2.0f, 0.5f, 0.6f}, {3.0f, 0.25f, 0.3f}, {4.0f, 0.12f, 0.2f}},
                        {0.004f, 0.0f, 1.0f, 0.08f}};
const Instrument kBass{{{1.0f, 1.0f, 1.0f}, {2.0f, 0.3f, 0.4f}, {3.0f, 0.08f, 0.2f}}, {0.006f, 0.0f, 1.0f, 0.07f}};
const Instrument kJingle{{{1.0f, 1.0f, 0.12f}, {1.47f, 0.7f, 0.1f}, {2.09f, 0.5f, 0.08f}}, {0.001f, 0.0f, 1.0f, 0.03f}};
const NoiseHit kJingleHiss{FilterKind::HighPass, Glide::Fixed(7000.0f), 0.8f, {0.002f, 0.09f, 0.0f, 0.03f}};

struct Tone {
    int midi;
    int eighths;
};

// The chorus, note after note, in eighths (E5 = 76).
const std::vector<Tone> kTune = {
    {76, 2}, {76, 2}, {76, 4},                    // Jin-gle bells,
    {76, 2}, {76, 2}, {76, 4},                    // jin-gle bells,
    {76, 2}, {79, 2}, {72, 3}, {74, 1},           // jin-gle all the
    {76, 8},                                      // way!
    {77, 2}, {77, 2}, {77, 3}, {77, 1},           // Oh what fun it
    {77, 2}, {76, 2}, {76, 2}, {76, 1}, {76, 1},  // is to ride in a
    {76, 2}, {74, 2}, {74, 2}, {76, 2},           // one-horse o-pen
    {74, 4}, {79, 4},                             // sleigh, hey!
    {76, 2}, {76, 2}, {76, 4},                    //
    {76, 2}, {76, 2}, {76, 4},                    //
    {76, 2}, {79, 2}, {72, 3}, {74, 1},           //
    {76, 8},                                      //
    {77, 2}, {77, 2}, {77, 3}, {77, 1},           //
    {77, 2}, {76, 2}, {76, 2}, {76, 1}, {76, 1},  //
    {79, 2}, {79, 2}, {77, 2}, {74, 2},           // one-horse o-pen
    {72, 8},                                      // sleigh.
};

const Chord kC{48, 4, {64, 67, 72}};
const Chord kF{41, 4, {65, 69, 72}};
const Chord kD7{50, 4, {66, 69, 72}};
const Chord kG7{43, 4, {65, 67, 71}};
const std::vector<Chord> kChords = {kC, kC, kC, kC, kF, kC, kD7, kG7, kC, kC, kC, kC, kF, kC, kG7, kC};

struct Band {
    Voice flute{Flute()};
    Voice glockenspiel{kGlockenspiel};
    Voice piano{kPiano};
    Voice bass{kBass};
    std::vector<Signal> sleighBells;
};

// A shake of sleigh bells is a few bells striking a moment apart, each with a hiss of metal.
Signal SleighBellShake(Noise& noise) {
    Mix shake = Mix::OneShot();
    for (double offset : {0.0, 0.012, 0.027}) {
        shake.Add(offset, Play(kJingle, noise.Uniform(4000.0f, 4600.0f), 0.05f), 0.5f);
        shake.Add(offset, Play(kJingleHiss, 0.05f, noise));
    }
    return shake.Take();
}

void AddTune(Mix& mix, Band& band, const Grid& grid) {
    int step = 0;
    for (const Tone& tone : kTune) {
        const float hz = MidiToHz(float(tone.midi));
        const float length = float(tone.eighths * grid.StepSeconds());
        mix.Add(grid.At(0, step), band.flute.Note(hz, length * 0.9f), 0.8f);
        mix.Add(grid.At(0, step), band.glockenspiel.Note(2.0f * hz, std::min(length + 0.2f, 1.0f)), 0.35f);
        step += tone.eighths;
    }
}

void AddOomPah(Mix& mix, Band& band, const Grid& grid, int bar, const Chord& chord) {
    // Where the tune holds a whole note, the bass walks instead; the last bar walks back up to the top.
    std::vector<Note> bass = {{0, chord.root, 2}, {4, chord.root - 5, 2}};
    if (bar == 3 || bar == 11) bass = {{0, 48, 2}, {2, 52, 2}, {4, 55, 2}, {6, 57, 2}};
    if (bar == kBars - 1) bass = {{0, 48, 2}, {2, 43, 2}, {4, 45, 2}, {6, 47, 2}};
    PlayBar(mix, band.bass, grid, bar, bass, 0.7f, 0.35f);
    for (int step : {2, 6}) {
        for (int midi : chord.voicing) mix.Add(grid.At(bar, step), band.piano.Note(MidiToHz(float(midi)), 0.2f), 0.14f);
    }
}

void AddSleighBells(Mix& mix, const Band& band, const Grid& grid, int bar) {
    for (int step = 0; step < grid.StepsPerBar(); ++step) {
        const float gain = step % 4 == 2 ? 0.28f : (step % 2 == 0 ? 0.16f : 0.08f);
        const size_t take = size_t(bar * grid.StepsPerBar() + step) % band.sleighBells.size();
        mix.Add(grid.At(bar, step), band.sleighBells[take], gain);
    }
}

}  // namespace

template <>
engine::AudioClipPtr JingleBellsInstrumental<synth::Renderer>() {
    const Grid& grid = kGrid;
    Mix mix = Mix::Loop(grid.LoopSamples(kBars));
    Noise noise(0x5EED0102u);
    Band band;
    for (int i = 0; i < 6; ++i) band.sleighBells.push_back(SleighBellShake(noise));
    AddTune(mix, band, grid);
    for (int bar = 0; bar < kBars; ++bar) {
        AddOomPah(mix, band, grid, bar, kChords[size_t(bar)]);
        AddSleighBells(mix, band, grid, bar);
    }
    return ToClipAtLoudness(kName, mix.signal(), kMusicRms, kMusicMaxPeak);
}

// A loop lasts its bars, whatever is played in them.
template <>
engine::AudioClipPtr JingleBellsInstrumental<synth::Timer>() {
    return synth::TimedClip(kName, size_t(kGrid.LoopSamples(kBars)));
}

}  // namespace scenes::sounds
