/*
 * Building blocks shared by the effects: sweeps, creaks, impacts, grains and small musical
 * figures. Each function returns a finished Signal that callers place with MixInto at their own
 * offset and gain. Larger motifs are built on smaller ones: Grains repeats NoiseBurst, and
 * CoinShower repeats Coin. Randomness comes from the caller's generator, or from a seed where a
 * single noise source is enough.
 */
#include "content/sounds/effects/Motifs.h"

#include <cmath>

#include "content/sounds/synth/Biquad.h"
#include "content/sounds/synth/Envelope.h"
#include "content/sounds/synth/Instruments.h"
#include "content/sounds/synth/OnePole.h"
#include "content/sounds/synth/Oscillator.h"
#include "content/sounds/synth/SignalOps.h"
#include "content/sounds/synth/Textures.h"

namespace bw::sounds {

using namespace synth;

namespace {

// Semitones above the root of a major pentatonic scale. Notes picked at random from it do not
// clash, which CoinShower and Sparkle depend on.
constexpr float kPentatonic[] = {0, 2, 4, 7, 9};

// Steps beyond the fifth continue an octave up: step 7 from note 91 gives 91 + 12 + 4 = 107. The
// step must not be negative, as it indexes the table.
float PentatonicNote(float lowestMidi, int step) {
    return lowestMidi + 12.0f * static_cast<float>(step / 5) + kPentatonic[step % 5];
}

}  // namespace

Signal Whoosh(float seconds, float fromHz, float toHz, Rng& rng) {
    return SweptNoise(
        seconds, NoiseColour::Pink, 1.8f, rng.NextBits(), [&](float t) { return ExpGlide(fromHz, toHz, seconds, t); },
        [&](float t) {
            // The squared sine fades in from zero and out to zero over exactly `seconds`, so the
            // sweep has no hard edges.
            float x = std::sin(3.14159265f * t / seconds);
            return 2.5f * x * x;
        });
}

Signal Creak(float seconds, float fromRate, float toRate, Rng& rng) {
    Biquad low(Biquad::Mode::BandPass, rng.Range(650.0f, 800.0f), 7.0f);
    Biquad mid(Biquad::Mode::BandPass, rng.Range(1300.0f, 1600.0f), 9.0f);
    Biquad high(Biquad::Mode::BandPass, rng.Range(2500.0f, 2900.0f), 10.0f);
    // Rounding each knock keeps the wood's tone without a sharp tick on top of it.
    OnePole soften(OnePole::Mode::LowPass, 3500.0f);
    float phase = 0.0f;
    return Render(seconds, [&](float t) {
        // The rate glides from fromRate to toRate in knocks per second, with a jitter of up to 15%
        // per sample so the result is not a steady buzz.
        float rate = ExpGlide(fromRate, toRate, seconds, t) * rng.Range(0.85f, 1.15f);
        phase += rate * kSampleTime;
        float knock = 0.0f;
        // A whole unit of phase triggers one single-sample knock; at 50 per second that is every
        // 20 ms. Subtracting 1 instead of resetting keeps the remainder, so the average rate
        // holds.
        if (phase >= 1.0f) {
            phase -= 1.0f;
            knock = rng.Range(0.6f, 1.0f);
        }
        // Zeros between knocks go through the filters too, since the wood's tone is their ringing
        // after each impulse.
        knock = soften.Process(knock);
        float level = std::sin(3.14159265f * t / seconds);
        return 6.0f * level * (low.Process(knock) + 0.7f * mid.Process(knock) + 0.35f * high.Process(knock));
    });
}

Signal Thud(float hz, float tau) {
    Oscillator body;
    // The length follows the decay, so the tail has nearly died before the cut: a tau of 0.03
    // gives 0.16 s.
    return Render(5.0f * tau + 0.01f, [&](float t) {
        return body.Next(ExpGlide(hz, 0.65f * hz, 3.0f * tau, t)) * AttackDecay(t, 0.002f, tau);
    });
}

Signal NoiseBurst(float tau, float cutoffHz, NoiseColour colour, uint64_t seed) {
    Noise noise(seed);
    Biquad tone(Biquad::Mode::LowPass, cutoffHz, 0.7f);
    return Render(5.0f * tau + 0.005f,
                  [&](float t) { return tone.Process(noise.Next(colour)) * AttackDecay(t, 0.001f, tau); });
}

// Builds a struck object from partials at multiples of hz. Each is 0.6 times as loud as the one
// before, giving 1, 0.6 and 0.36. Dividing tau by the ratio makes higher partials die sooner: with
// a tau of 0.09, ratio 2.32 gets about 0.039. Ratios must be above zero.
Signal Knock(float hz, std::initializer_list<float> ratios, float tau) {
    std::vector<Partial> partials;
    float gain = 1.0f;
    for (float ratio : ratios) {
        partials.push_back({ratio, gain, tau / ratio});
        gain *= 0.6f;
    }
    return StruckPartials(hz, 5.0f * tau, partials, 0.0005f);
}

Signal Grains(float seconds, float perSecond, float cutoffHz, Rng& rng) {
    Signal out(SampleCount(seconds), 0.0f);
    // The count is the density times the length, rounded down: 2.25 s at 120 per second gives 270
    // grains, which may overlap.
    auto count = static_cast<int>(seconds * perSecond);
    for (int i = 0; i < count; ++i) {
        Signal grain = NoiseBurst(rng.Range(0.0015f, 0.004f), cutoffHz * rng.Range(0.7f, 1.0f), NoiseColour::White,
                                  rng.NextBits());
        MixInto(out, grain, SampleCount(rng.Range(0.0f, seconds)), rng.Range(0.2f, 0.5f));
    }
    return out;
}

Signal Coin(float midi) {
    Signal coin = Chime(NoteHz(midi), 0.5f);
    // The second chime follows after 60 ms, 5 semitones higher, which gives the two-note ring of a
    // coin.
    MixInto(coin, Chime(NoteHz(midi + 5.0f), 0.45f), SampleCount(0.06f), 0.8f);
    return coin;
}

Signal CoinShower(int count, float seconds, Rng& rng) {
    Signal out;
    for (int i = 0; i < count; ++i) {
        // Coins are spaced evenly and then delayed by up to 30 ms: 4 coins over 1 s start near 0,
        // 0.25, 0.5 and 0.75 s. With a count of 0 the loop does not run, so nothing is divided by
        // zero and the result is empty.
        float start = seconds * static_cast<float>(i) / static_cast<float>(count) + rng.Range(0.0f, 0.03f);
        MixInto(out, Coin(PentatonicNote(91.0f, rng.Range(0, 5))), SampleCount(start), rng.Range(0.5f, 0.9f));
    }
    return out;
}

Signal Sparkle(int count, float seconds, float lowestMidi, Rng& rng) {
    Signal out;
    for (int i = 0; i < count; ++i) {
        // Unlike in CoinShower, onsets are fully random, so chimes can cluster or leave gaps.
        float start = rng.Range(0.0f, seconds);
        float midi = PentatonicNote(lowestMidi, rng.Range(0, 10));
        MixInto(out, Chime(NoteHz(midi), 0.3f, 0.5f), SampleCount(start), rng.Range(0.15f, 0.35f));
    }
    return out;
}

Signal Fanfare(float rootMidi, float step, const VoiceFn& voice) {
    // A major chord climbing to the octave: from root 60 the notes are 60, 64, 67 and 72.
    const float rising[] = {rootMidi, rootMidi + 4.0f, rootMidi + 7.0f, rootMidi + 12.0f};
    std::vector<Note> notes = Arpeggio(rising, step);
    float top = 4.0f * step;
    // The closing chord falls one step after the fourth note, at 0.4 s for a step of 0.1. Its
    // three notes share that start and repeat the major chord an octave up: 72, 76 and 79 from
    // root 60.
    for (float interval : {12.0f, 16.0f, 19.0f}) notes.push_back({top, rootMidi + interval, 0.45f});
    return Sequence(notes, voice);
}

}  // namespace bw::sounds
