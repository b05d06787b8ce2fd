#pragma once
// Helpers shared by the two music loops: a grid of bars and steps, and notes written on it.
#include <algorithm>
#include <vector>

#include "scenes/sounds/Synth.h"

namespace scenes::sounds {

// Bars and steps to seconds. Tempos are chosen so that a bar is a whole number of samples, which keeps
// the loop exactly a whole number of bars long.
struct Grid {
    double bpm = 120.0;
    int beatsPerBar = 4;
    int stepsPerBeat = 4;

    double StepSeconds() const { return 60.0 / bpm / stepsPerBeat; }
    int StepsPerBar() const { return beatsPerBar * stepsPerBeat; }
    double At(int bar, double step) const { return (bar * StepsPerBar() + step) * StepSeconds(); }
    int LoopSamples(int bars) const { return synth::Samples(bars * StepsPerBar() * StepSeconds()); }
};

// A note on the grid: where it starts within its bar, its MIDI pitch and how many steps it lasts.
struct Note {
    int step = 0;
    int midi = 60;
    int steps = 1;
};

// A chord of the accompaniment: root for the bass (MIDI) and the voicing for the comping instrument.
struct Chord {
    int root = 48;
    int third = 4;  // semitones: 4 major, 3 minor
    std::vector<int> voicing;
};

// Plays each note of a bar. The gate is the note's length, capped where the instrument would have rung
// out anyway, and shifted by `transpose` semitones.
inline void PlayBar(synth::Mix& mix, synth::Voice& voice, const Grid& grid, int bar, const std::vector<Note>& notes,
                    float gain, float maxGate, int transpose = 0) {
    for (const Note& note : notes) {
        const float gate = float(std::min(note.steps * grid.StepSeconds(), double(maxGate)));
        mix.Add(grid.At(bar, note.step), voice.Note(synth::MidiToHz(float(note.midi + transpose)), gate), gain);
    }
}

}  // namespace scenes::sounds
