/*
 * Synthesises cut pieces being squeezed, landing or breaking. Each sound starts from a main body,
 * such as swept noise, a thud or a burst, and then mixes in details such as droplets, grains or
 * shards. The variant shifts a length, a pitch or a count in fixed steps, while the random
 * generator varies the rest. Noise and filter objects live only for one call, so clips do not
 * affect each other except through the generator.
 */
#include "content/sounds/effects/MaterialEffects.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/effects/Motifs.h"
#include "content/sounds/synth/Biquad.h"
#include "content/sounds/synth/Envelope.h"
#include "content/sounds/synth/Instruments.h"
#include "content/sounds/synth/Noise.h"
#include "content/sounds/synth/OnePole.h"
#include "content/sounds/synth/Oscillator.h"
#include "content/sounds/synth/SignalOps.h"
#include "content/sounds/synth/Textures.h"

namespace bw::sounds {

using namespace synth;

Signal SoapSquish(Rng& rng, int variant) {
    // Variant 2 lasts 0.9 s. The sweep below uses the same length, so it glides over the whole
    // clip.
    float seconds = 0.8f + 0.05f * static_cast<float>(variant);
    float from = rng.Range(800.0f, 1000.0f);
    float to = rng.Range(300.0f, 380.0f);
    float bubbleRate = rng.Range(14.0f, 22.0f);
    Signal out = SweptNoise(
        seconds, NoiseColour::Pink, 3.0f, rng.NextBits(), [&](float t) { return ExpGlide(from, to, seconds, t); },
        [&](float t) {
            // The absolute sine peaks once per bubble, so the level pulses between 0.6 and 1 at
            // bubbleRate times a second.
            float bubbles = 0.6f + 0.4f * std::fabs(std::sin(3.14159265f * bubbleRate * t));
            return 3.0f * bubbles * AttackDecay(t, 0.03f, 0.28f);
        });
    Oscillator squelch;
    float pitch = rng.Range(220.0f, 280.0f);
    // The tone is shorter than the noise, which lasts at least 0.8 s from variant 0 upwards, so it
    // does not lengthen the clip.
    Signal tone = Render(0.6f, [&](float t) {
        return squelch.Next(ExpGlide(pitch, 0.55f * pitch, 0.4f, t)) * AttackDecay(t, 0.02f, 0.14f);
    });
    MixInto(out, tone, 0, 0.35f);
    return out;
}

Signal SoapOnHardSurface(Rng& rng, int variant) {
    // Each variant raises the thud by 20 Hz; the brief noise burst on top supplies the contact
    // with the hard surface.
    Signal out = Thud(170.0f + 20.0f * static_cast<float>(variant), 0.025f);
    MixInto(out, NoiseBurst(0.012f, rng.Range(1500.0f, 2500.0f), NoiseColour::White, rng.NextBits()), 0, 0.5f);
    return out;
}

Signal SandHit(Rng& rng, int variant) {
    Signal out = NoiseBurst(0.04f, 400.0f, NoiseColour::Brown, rng.NextBits());
    int grains = 30 + 6 * variant;
    for (int i = 0; i < grains; ++i) {
        // Squaring a uniform number crowds the grains towards the impact: a draw of 0.5 starts at
        // 0.0625 s instead of 0.125 s.
        float start = 0.25f * std::pow(rng.Uniform(), 2.0f);
        Signal grain =
            NoiseBurst(rng.Range(0.0015f, 0.004f), rng.Range(2500.0f, 5000.0f), NoiseColour::White, rng.NextBits());
        // Later grains are quieter. The latest possible start, 0.25 s, still leaves a factor of
        // 0.25, so the gain stays positive.
        MixInto(out, grain, SampleCount(start), rng.Range(0.2f, 0.5f) * (1.0f - start * 3.0f));
    }
    return out;
}

Signal WaterHit(Rng& rng, int variant) {
    Signal out = Blip(200.0f, 420.0f, 0.04f, 0.04f, 0.2f);
    Noise noise(rng.NextBits());
    Biquad spray(Biquad::Mode::HighPass, 1200.0f, 0.7f);
    // The high-passed noise is the splash itself; the rising blip beneath it is the body of water
    // closing.
    MixInto(out, Render(0.25f, [&](float t) { return spray.Process(noise.White()) * AttackDecay(t, 0.002f, 0.045f); }),
            0, 0.7f);
    // Three to five droplets, repeating every three variants: variant 4 gives 4. They start at
    // least 30 ms after the splash.
    int droplets = 3 + variant % 3;
    for (int i = 0; i < droplets; ++i) {
        float hz = rng.Range(600.0f, 1600.0f);
        MixInto(out, Blip(hz, hz * 1.8f, 0.03f, 0.018f, 0.09f), SampleCount(rng.Range(0.03f, 0.3f)),
                rng.Range(0.25f, 0.5f));
    }
    return out;
}

Signal GrassHit(Rng& rng, int variant) {
    Noise noise(rng.NextBits());
    Biquad leaves(Biquad::Mode::BandPass, 3500.0f + 400.0f * static_cast<float>(variant), 0.8f);
    float crackle = 1.0f;
    size_t hold = 0;
    Signal out = Render(0.3f, [&](float t) {
        // Holds one random level for 2 to 8 ms, which makes steady noise crackle. With `hold` at 0
        // on the first sample, a level is drawn at once. The decrement past zero wraps the
        // unsigned counter, but it is overwritten inside the branch.
        if (hold-- == 0) {
            crackle = rng.Range(0.45f, 1.0f);
            hold = SampleCount(rng.Range(0.002f, 0.008f));
        }
        return 2.5f * crackle * leaves.Process(noise.White()) * AttackDecay(t, 0.008f, 0.06f);
    });
    MixInto(out, Thud(120.0f, 0.03f), 0, 0.4f);
    return out;
}

Signal GlassShatter(Rng& rng, int variant) {
    Noise noise(rng.NextBits());
    Biquad crash(Biquad::Mode::HighPass, 2000.0f, 0.7f);
    // The broad crash comes first and decays quickly, leaving the separate shards audible after
    // it.
    Signal out = Render(0.4f, [&](float t) { return crash.Process(noise.White()) * AttackDecay(t, 0.001f, 0.06f); });
    MixInto(out, Thud(90.0f, 0.05f), 0, 0.5f);
    int shards = 22 + 3 * variant;
    for (int i = 0; i < shards; ++i) {
        // The power favours early onsets, with a few stragglers up to 0.7 s: a draw of 0.5 starts
        // near 0.2 s.
        float start = 0.7f * std::pow(rng.Uniform(), 1.8f);
        float hz = rng.Range(2500.0f, 9000.0f);
        Signal shard = Knock(hz, {1.0f, 2.32f, 4.25f}, rng.Range(0.03f, 0.12f));
        // The gain falls with the start time, down to a factor of 0.3 for the latest shard.
        MixInto(out, shard, SampleCount(start), rng.Range(0.15f, 0.4f) * (1.0f - start));
    }
    return out;
}

Signal SlimeFall(Rng& rng, int variant) {
    float from = rng.Range(1300.0f, 1700.0f);
    Signal out = SweptNoise(
        0.35f, NoiseColour::Pink, 2.0f, rng.NextBits(), [&](float t) { return ExpGlide(from, 280.0f, 0.3f, t); },
        [](float t) { return 2.5f * AttackDecay(t, 0.004f, 0.09f); });
    // Variant 2 starts the tone at 250 Hz, and it falls towards 45% of that, about 113 Hz.
    float pitch = 200.0f + 25.0f * static_cast<float>(variant);
    Oscillator bloop;
    MixInto(out,
            Render(0.4f,
                   [&](float t) {
                       return bloop.Next(ExpGlide(pitch, 0.45f * pitch, 0.15f, t)) * AttackDecay(t, 0.006f, 0.1f);
                   }),
            0, 0.6f);
    // Two small bubbles rise an octave each at random moments after the impact, against the
    // falling main tone.
    for (int i = 0; i < 2; ++i) {
        float hz = rng.Range(300.0f, 500.0f);
        MixInto(out, Blip(hz, 2.0f * hz, 0.04f, 0.02f, 0.1f), SampleCount(rng.Range(0.08f, 0.3f)), 0.3f);
    }
    return out;
}

Signal PlasticFall(Rng& rng, int variant) {
    float hz = 700.0f + 100.0f * static_cast<float>(variant) + rng.Range(-40.0f, 40.0f);
    Signal out;
    // Pairs of start time in seconds and gain. The gaps shrink from 0.17 to 0.12 to 0.07 s as the
    // gains fall, as for an object losing height with each bounce.
    const float bounces[][2] = {{0.0f, 1.0f}, {0.17f, 0.45f}, {0.29f, 0.22f}, {0.36f, 0.1f}};
    for (const auto& [start, gain] : bounces) {
        // One base pitch for all bounces, changed by at most 3% each time, keeps them sounding
        // like the same object.
        Signal hit = Knock(hz * rng.Range(0.97f, 1.03f), {1.0f, 2.3f, 3.9f}, 0.035f);
        // The burst is mixed into the hit before the hit is scaled, so both fade together: on the
        // last bounce its gain is 0.4 * 0.1 = 0.04.
        MixInto(hit, NoiseBurst(0.004f, 5000.0f, NoiseColour::White, rng.NextBits()), 0, 0.4f);
        MixInto(out, hit, SampleCount(start), gain);
    }
    return out;
}

}  // namespace bw::sounds
