/*
 * Tests the sound synthesis by measuring what comes out of it rather than by comparing stored
 * samples. Notes played on one plain instrument are judged by counting zero crossings for pitch
 * and by RMS ratio for filters, while the loop mix and the final clips are checked by sample
 * values and peaks worked out by hand.
 */
#include "scenes/sounds/Synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace scenes::synth;

// Rising zero crossings a second over [from, to) seconds: the pitch of a plain tone.
double CrossingsPerSecond(const Signal& s, double from, double to) {
    int crossings = 0;
    // Starts one sample after `from` so that the look back at i - 1 stays inside the signal when
    // `from` is 0.
    for (int i = Samples(from) + 1; i < Samples(to); ++i) crossings += s[size_t(i) - 1] < 0 && s[size_t(i)] >= 0;
    return crossings / (to - from);
}

double Rms(const Signal& s) {
    double sum = 0;
    for (float x : s) sum += double(x) * x;
    return std::sqrt(sum / double(s.size()));
}

// The last envelope value is the release: a 0.5 s gate rings on for 0.02 s, giving 0.52 s of
// samples.
const Instrument kPlainTone{{{1.0f, 1.0f}}, {0.005f, 0.0f, 1.0f, 0.02f}};

TEST(Synth, ToneHasItsPitchAndLastsGatePlusRelease) {
    for (float hz : {110.0f, 440.0f, 3000.0f}) {
        const Signal note = Play(kPlainTone, hz, 0.5f);
        ASSERT_EQ(note.size(), size_t(Samples(0.52)));
        // Over half a second one crossing counts as 2 per second, so the fixed 2.0 forgives a
        // crossing lost at the edge of the window.
        EXPECT_NEAR(CrossingsPerSecond(note, 0.0, 0.5), hz, hz * 0.01 + 2.0) << hz;
        EXPECT_EQ(note.front(), 0.0f);
        EXPECT_NEAR(note.back(), 0.0f, 1e-6f);
    }
}

TEST(Synth, GlideSettlesOnItsTarget) {
    const Signal note = Play(kPlainTone, Glide{200.0f, 800.0f, 0.1f}, 0.6f);
    // The geometric average is 600 / ln 4, about 433 Hz, inside the 340 to 460 allowed; a linear
    // glide would average 500 and fail.
    EXPECT_NEAR(CrossingsPerSecond(note, 0.0, 0.1), 400.0, 60.0);  // a geometric glide spends longest low
    EXPECT_NEAR(CrossingsPerSecond(note, 0.2, 0.6), 800.0, 10.0);
}

TEST(Synth, FiltersPassTheirBandAndStopTheRest) {
    struct Case {
        FilterKind kind;
        float passHz, stopHz, q;
    };
    for (const Case& c :
         {Case{FilterKind::LowPass, 200.0f, 8000.0f, 0.7f}, Case{FilterKind::HighPass, 8000.0f, 200.0f, 0.7f},
          Case{FilterKind::BandPass, 1000.0f, 8000.0f, 2.0f}}) {
        Signal pass = Play(kPlainTone, c.passHz, 0.5f), stop = Play(kPlainTone, c.stopHz, 0.5f);
        // Measured first because Filter works in place and overwrites its input.
        const double passIn = Rms(pass), stopIn = Rms(stop);
        Filter(pass, c.kind, Glide::Fixed(1000.0f), c.q);
        Filter(stop, c.kind, Glide::Fixed(1000.0f), c.q);
        EXPECT_GT(Rms(pass) / passIn, 0.7) << int(c.kind);
        EXPECT_LT(Rms(stop) / stopIn, 0.1) << int(c.kind);
    }
}

TEST(Synth, LoopMixCarriesTailsOverToTheStart) {
    Mix mix = Mix::Loop(100);
    const Signal ones(30, 1.0f);
    mix.Add(90.0 / kSampleRate, ones, 2.0f);  // rings 20 samples past the end
    mix.Add(-5.0 / kSampleRate, ones, 1.0f);  // starts 5 samples before the start
    const Signal& out = mix.signal();
    ASSERT_EQ(out.size(), 100u);
    double total = 0;
    for (float s : out) total += s;
    // Nothing is lost in wrapping: 30 samples at gain 2 plus 30 at gain 1 make 90.
    EXPECT_DOUBLE_EQ(total, 90.0);
    // The second note starts at -5, which wraps to 95, where the first, running from 90, still
    // sounds: 2 + 1 = 3.
    EXPECT_EQ(out[95], 3.0f);  // both notes
    EXPECT_EQ(out[10], 3.0f);
    EXPECT_EQ(out[50], 0.0f);
}

TEST(Synth, ClipsAreLevelledAndNeverClip) {
    Signal loud = Play(kPlainTone, 440.0f, 0.5f);
    for (float& s : loud) s *= 5.0f;
    const auto byPeak = ToClip("a", loud, 0.5f);
    int peak = 0;
    for (int16_t s : byPeak->samples) peak = std::max(peak, std::abs(int(s)));
    // Half of 32768 is 16384; the capped clip below likewise peaks near 0.6 * 32768 = 19660.8.
    EXPECT_NEAR(peak, 16384, 2);
    // Asking for more loudness than the peak allows stops at the peak.
    const auto capped = ToClipAtLoudness("b", loud, 0.9f, 0.6f);
    peak = 0;
    for (int16_t s : capped->samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_NEAR(peak, 19660, 2);
}

}  // namespace
