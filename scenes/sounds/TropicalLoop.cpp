// "tropical": an island groove in C major at 120 beats a minute, eight bars (16 s), looping. A marimba
// sings the tune over offbeat steel-pan chords, a bouncing bass, a soft kick, a shaker and a son clave.
#include <vector>

#include "scenes/sounds/MusicScore.h"
#include "scenes/sounds/SoundRecipes.h"

namespace scenes::sounds {
namespace {

using namespace synth;

const Grid kGrid{120.0, 4, 4};
constexpr const char* kName = "tropical";
constexpr int kBars = 8;

const Instrument kMarimba{{{1.0f, 1.0f, 0.55f}, {3.93f, 0.3f, 0.09f}, {9.3f, 0.06f, 0.025f}},
                          {0.0015f, 0.0f, 1.0f, 0.05f}};
const Instrument kSteelPan{{{1.0f, 1.0f, 0.8f}, {2.0f, 0.55f, 0.4f}, {3.01f, 0.25f, 0.2f}, {4.02f, 0.1f, 0.1f}},
                           {0.004f, 0.0f, 1.0f, 0.06f}};
const Instrument kBass{{{1.0f, 1.0f, 0.9f}, {2.0f, 0.35f, 0.35f}, {3.0f, 0.1f, 0.15f}}, {0.005f, 0.0f, 1.0f, 0.06f}};
const Instrument kKick{{{1.0f, 1.0f, 0.25f}}, {0.001f, 0.0f, 1.0f, 0.04f}};
const Instrument kClave{{{1.0f, 1.0f, 0.06f}, {2.5f, 0.3f, 0.03f}}, {0.0008f, 0.0f, 1.0f, 0.02f}};
const NoiseHit kShaker{FilterKind::HighPass, Glide::Fixed(6000.0f), 0.7f, {0.006f, 0.05f, 0.0f, 0.02f}};

// C F G C | Am F G C
const std::vector<Chord> kChords = {
    {48, 4, {64, 67, 72}}, {41, 4, {65, 69, 72}}, {43, 4, {62, 67, 71}}, {48, 4, {64, 67, 72}},
    {45, 3, {64, 69, 72}}, {41, 4, {65, 69, 72}}, {43, 4, {62, 67, 71}}, {48, 4, {64, 67, 72}},
};

// The tune, in sixteenths: two three-step pushes, then straight eighths.
const std::vector<Note> kMelody[kBars] = {
    {{0, 79, 3}, {3, 76, 3}, {6, 79, 2}, {8, 81, 2}, {10, 79, 2}, {12, 76, 2}, {14, 74, 2}},
    {{0, 72, 3}, {3, 77, 3}, {6, 81, 2}, {8, 84, 2}, {10, 81, 2}, {12, 77, 2}, {14, 81, 2}},
    {{0, 83, 3}, {3, 79, 3}, {6, 74, 2}, {8, 79, 2}, {10, 83, 2}, {12, 86, 2}, {14, 83, 2}},
    {{0, 84, 3}, {3, 79, 3}, {6, 76, 2}, {8, 72, 4}, {12, 76, 2}, {14, 79, 2}},
    {{0, 81, 3}, {3, 84, 3}, {6, 88, 2}, {8, 84, 2}, {10, 81, 2}, {12, 76, 2}, {14, 79, 2}},
    {{0, 77, 3}, {3, 81, 3}, {6, 84, 2}, {8, 81, 2}, {10, 77, 2}, {12, 72, 2}, {14, 74, 2}},
    {{0, 74, 3}, {3, 79, 3}, {6, 83, 2}, {8, 86, 2}, {10, 84, 2}, {12, 83, 2}, {14, 81, 2}},
    {{0, 76, 3}, {3, 79, 3}, {6, 84, 4}, {10, 76, 2}, {12, 74, 4}},
};

struct Band {
    Voice marimba{kMarimba};
    Voice steelPan{kSteelPan};
    Voice bass{kBass};
    Signal kick = Play(kKick, Glide{110.0f, 48.0f, 0.07f}, 0.15f);
    Signal clave = Play(kClave, 1150.0f, 0.05f);
    std::vector<Signal> shaker;
};

void AddBass(Mix& mix, Band& band, const Grid& grid, int bar, const Chord& chord) {
    // Root, root, fifth, octave, fifth, third: the bounce of a calypso bass.
    const std::vector<Note> line = {{0, chord.root, 3},      {3, chord.root, 2},
                                    {6, chord.root + 7, 2},  {8, chord.root + 12, 3},
                                    {12, chord.root + 7, 2}, {14, chord.root + chord.third, 2}};
    PlayBar(mix, band.bass, grid, bar, line, 0.55f, 0.4f);
}

void AddSteelPan(Mix& mix, Band& band, const Grid& grid, int bar, const Chord& chord) {
    for (int step : {2, 6, 10, 14}) {
        for (int midi : chord.voicing)
            mix.Add(grid.At(bar, step), band.steelPan.Note(MidiToHz(float(midi)), 0.2f), 0.16f);
    }
}

void AddPercussion(Mix& mix, const Band& band, const Grid& grid, int bar) {
    for (int step : {0, 8}) mix.Add(grid.At(bar, step), band.kick, 0.45f);
    for (int step = 0; step < grid.StepsPerBar(); ++step) {
        const float gain = step % 4 == 2 ? 0.3f : 0.16f;  // leans on the offbeat eighths
        mix.Add(grid.At(bar, step), band.shaker[size_t(bar * grid.StepsPerBar() + step) % band.shaker.size()], gain);
    }
    // Son clave 3-2 across each pair of bars.
    const std::vector<int> clave = bar % 2 == 0 ? std::vector<int>{0, 6, 12} : std::vector<int>{4, 8};
    for (int step : clave) mix.Add(grid.At(bar, step), band.clave, 0.3f);
}

}  // namespace

template <>
engine::AudioClipPtr Tropical<synth::Renderer>() {
    const Grid& grid = kGrid;
    Mix mix = Mix::Loop(grid.LoopSamples(kBars));
    Noise noise(0x5EED0101u);
    Band band;
    band.shaker = Takes(kShaker, 0.04f, 6, noise);
    for (int bar = 0; bar < kBars; ++bar) {
        PlayBar(mix, band.marimba, grid, bar, kMelody[bar], 1.0f, 0.6f);
        // The second half doubles the tune an octave down, to lift the repeat.
        if (bar >= 4) PlayBar(mix, band.marimba, grid, bar, kMelody[bar], 0.45f, 0.6f, -12);
        AddBass(mix, band, grid, bar, kChords[size_t(bar)]);
        AddSteelPan(mix, band, grid, bar, kChords[size_t(bar)]);
        AddPercussion(mix, band, grid, bar);
    }
    return ToClipAtLoudness(kName, mix.signal(), kMusicRms, kMusicMaxPeak);
}

// A loop lasts its bars, whatever is played in them.
template <>
engine::AudioClipPtr Tropical<synth::Timer>() {
    return synth::TimedClip(kName, size_t(kGrid.LoopSamples(kBars)));
}

}  // namespace scenes::sounds
