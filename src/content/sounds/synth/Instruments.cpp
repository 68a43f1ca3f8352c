/*
 * Synthesises single notes as mono signals in three ways. Struck and plucked sounds add up
 * decaying sine partials in one shared routine and differ in their tables of ratio, gain and decay
 * time. Others run oscillators sample by sample under an envelope, and the pad sums detuned
 * oscillators before filtering them. Frequencies are in hertz and must be positive; noise and
 * starting phases come from explicit seeds or from the pitch, so equal arguments repeat the same
 * sound.
 */
#include "content/sounds/synth/Instruments.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/synth/Biquad.h"
#include "content/sounds/synth/Envelope.h"
#include "content/sounds/synth/Noise.h"
#include "content/sounds/synth/OnePole.h"
#include "content/sounds/synth/Oscillator.h"
#include "content/sounds/synth/Rng.h"

namespace bw::synth {
namespace {

// Lower notes ring longer, as on real bars and strings.
float RingScale(float hz) { return std::clamp(std::sqrt(440.0f / hz), 0.4f, 2.0f); }

}  // namespace

// Partials above the audible band are skipped (no aliasing). Each one is a rotating phasor that shrinks
// every sample, and stops once it is 80 dB down; whatever still rings at `seconds` is faded out.
Signal StruckPartials(float hz, float seconds, std::span<const Partial> partials, float attack) {
    // After 9.2 time constants the gain is e^-9.2, about 0.0001.
    constexpr float kSilentAfterTaus = 9.2f;
    Signal out(SampleCount(seconds), 0.0f);
    for (const Partial& mode : partials) {
        float frequency = hz * mode.ratio;
        if (frequency > 0.45f * kSampleRate || mode.gain <= 0.0f) continue;
        float tau = std::max(mode.tau, 1e-4f);
        float decay = std::exp(-kSampleTime / tau);
        float step = kTwoPi * frequency * kSampleTime;
        // Multiplying by this pair turns the phasor by one sample's angle and shrinks it, so the
        // inner loop needs no sine or exponential.
        float turnRe = decay * std::cos(step), turnIm = decay * std::sin(step);
        // The output is the imaginary part, so each partial starts at zero.
        float re = mode.gain, im = 0.0f;
        size_t end = std::min(out.size(), SampleCount(kSilentAfterTaus * tau));
        for (size_t i = 0; i < end; ++i) {
            out[i] += im;
            // Held in a temporary because the next line still needs the old real part.
            float nextRe = re * turnRe - im * turnIm;
            im = re * turnIm + im * turnRe;
            re = nextRe;
        }
    }
    size_t rise = std::min(out.size(), SampleCount(attack));
    // If the attack rounds to zero samples, the loop does not run and nothing is divided by zero.
    for (size_t i = 0; i < rise; ++i) out[i] *= static_cast<float>(i) / static_cast<float>(rise);
    FadeTail(out);
    return out;
}

Signal Marimba(float hz, float seconds, float brightness) {
    float ring = RingScale(hz);
    // Each entry is ratio, gain and time constant. The ring factor is 1 at 440 Hz, 0.5 at 1760 and
    // 2 at 110. With brightness 0, the modes at 4 and 9.9 have no gain and are skipped.
    const Partial modes[] = {{1.0f, 1.0f, 0.32f * ring},
                             {4.0f, 0.30f * brightness, 0.07f * ring},
                             {9.9f, 0.10f * brightness, 0.02f * ring},
                             {2.0f, 0.04f, 0.2f * ring}};
    Signal out = StruckPartials(hz, seconds, modes, 0.0015f);
    // Mallet: a few milliseconds of dull noise.
    Noise noise(static_cast<uint64_t>(hz * 1000.0f));
    OnePole soften(OnePole::Mode::LowPass, 1500.0f + 1500.0f * brightness);
    size_t mallet = std::min(out.size(), SampleCount(0.006f));
    for (size_t i = 0; i < mallet; ++i) {
        float shape = 1.0f - static_cast<float>(i) / static_cast<float>(mallet);
        // Added after the partials have had their attack ramp, so the knock is at full strength
        // from the first sample.
        out[i] += 0.25f * brightness * shape * soften.Process(noise.White());
    }
    return out;
}

Signal Pluck(float hz, float seconds, float brightness) {
    float ring = RingScale(hz);
    Partial modes[8];
    for (int k = 1; k <= 8; ++k) {
        float n = static_cast<float>(k);
        // Brightness 0.7 gives harmonics 1, 2 and 3 the gains 1, 0.35 and about 0.16. At 0 only
        // the fundamental is left.
        float gain = std::pow(brightness, n - 1.0f) / n;
        // Higher harmonics die much faster: the second's time constant is divided by 1.35, the
        // third's by 2.4 and the eighth's by 18.15.
        modes[k - 1] = {n, gain, 0.45f * ring / (1.0f + 0.35f * (n - 1.0f) * (n - 1.0f))};
    }
    return StruckPartials(hz, seconds, modes, 0.002f);
}

Signal Chime(float hz, float seconds, float brightness) {
    // The first two modes lie 0.35% apart and beat slowly, 3.5 times a second at 1000 Hz, which
    // gives the shimmer. Decay times do not depend on pitch here.
    const Partial modes[] = {{1.0f, 0.8f, 0.45f},
                             {1.0035f, 0.5f, 0.5f},
                             {2.76f, 0.5f * brightness, 0.2f},
                             {5.40f, 0.3f * brightness, 0.09f},
                             {8.93f, 0.15f * brightness, 0.05f}};
    return StruckPartials(hz, seconds, modes, 0.001f);
}

Signal Tine(float hz, float seconds) {
    Oscillator carrier, modulator;
    float tau = 0.5f * RingScale(hz);
    return Render(seconds, [&](float t) {
        // The modulation fades with a 40 ms time constant, so a bright strike soon settles into a
        // nearly pure tone.
        float index = 0.9f * std::exp(-t / 0.04f);
        float mod = modulator.Next(hz * 3.0f) * index;
        float sustain = AttackDecay(t, 0.002f, tau);
        return carrier.NextModulated(hz, mod * 0.25f) * sustain;
    });
}

Signal Pad(std::span<const float> notesHz, float attack, float gate, float release, uint64_t seed) {
    Rng rng(seed);
    const Adsr envelope{attack, 0.3f, 0.8f, release};
    Signal out(SampleCount(envelope.Length(gate)), 0.0f);
    for (float hz : notesHz) {
        // The two oscillators of a note are 13 cents apart, which beats about 3.3 times a second
        // at 440 Hz. Random starting phases keep them from beginning in step.
        for (float cents : {-7.0f, 6.0f}) {
            Oscillator osc(Waveform::Triangle, rng.Uniform());
            float detuned = hz * std::exp2(cents / 1200.0f);
            for (float& s : out) s += osc.Next(detuned);
        }
    }
    OnePole first(OnePole::Mode::LowPass, 1600.0f), second(OnePole::Mode::LowPass, 2200.0f);
    // Dividing by the number of notes keeps big chords from growing louder; the minimum of 1 makes
    // an empty chord plain silence.
    float norm = 0.5f / static_cast<float>(std::max<size_t>(1, notesHz.size()));
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) * kSampleTime;
        // The envelope comes after the filters, so their ringing fades with the note as well.
        out[i] = second.Process(first.Process(out[i])) * norm * envelope.At(t, gate);
    }
    return out;
}

Signal Blip(float fromHz, float toHz, float glide, float tau, float seconds) {
    Oscillator fundamental, overtone;
    return Render(seconds, [&](float t) {
        float hz = ExpGlide(fromHz, toHz, glide, t);
        // The overtone is given twice the gliding frequency, so it stays an octave above
        // throughout the sweep.
        float tone = fundamental.Next(hz) + 0.12f * overtone.Next(2.0f * hz);
        return tone * AttackDecay(t, 0.002f, tau);
    });
}

Signal SoftBass(float hz, float gate) {
    const Adsr envelope{0.006f, 0.25f, 0.55f, 0.08f};
    Oscillator fundamental, second;
    return Render(envelope.Length(gate), [&](float t) {
        // The octave fades with an 80 ms time constant: it marks the start of the note and leaves
        // a plain sine to sustain.
        float body = fundamental.Next(hz) + 0.25f * second.Next(2.0f * hz) * std::exp(-t / 0.08f);
        return 0.8f * body * envelope.At(t, gate);
    });
}

}  // namespace bw::synth
