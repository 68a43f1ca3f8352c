/*
 * Synthesises the short sounds of the user interface from oscillators, filtered noise and the
 * shared motifs. A layered clip renders its first layer into `out`, then mixes further layers in,
 * each with a start offset in samples and usually a gain. Note numbers are MIDI notes turned into
 * hertz by NoteHz. Oscillators and filters are created inside each call, so the random generator
 * passed in is the only state that carries over between clips.
 */
#include "content/sounds/effects/InterfaceEffects.h"

#include <cmath>

#include "content/sounds/effects/Motifs.h"
#include "content/sounds/synth/Biquad.h"
#include "content/sounds/synth/Envelope.h"
#include "content/sounds/synth/Instruments.h"
#include "content/sounds/synth/Noise.h"
#include "content/sounds/synth/OnePole.h"
#include "content/sounds/synth/Oscillator.h"
#include "content/sounds/synth/Percussion.h"
#include "content/sounds/synth/Phrase.h"
#include "content/sounds/synth/SignalOps.h"
#include "content/sounds/synth/Textures.h"

namespace bw::sounds {

using namespace synth;

namespace {

// A camera-like click: a noise tick ringing a small metal resonance.
Signal ShutterClick(float resonanceHz, uint64_t seed) {
    Noise noise(seed);
    Biquad ring(Biquad::Mode::BandPass, resonanceHz, 14.0f);
    return Render(0.07f, [&](float t) {
        // Noise feeds the filter for the first 2 ms only; the remaining 68 ms are the resonance
        // ringing out. The filter must therefore keep being processed with zeros.
        float tick = t < 0.002f ? noise.White() : 0.0f;
        return 4.0f * ring.Process(tick) + 0.5f * tick;
    });
}

// The pitch drops to 60% of its start while the level decays: 260 Hz falls towards 156 Hz.
Signal SoftThud(float hz) {
    Oscillator body;
    return Render(
        0.15f, [&](float t) { return body.Next(ExpGlide(hz, 0.6f * hz, 0.05f, t)) * AttackDecay(t, 0.002f, 0.035f); });
}

}  // namespace

Signal Tap(Rng&, int) { return Blip(1050.0f, 720.0f, 0.03f, 0.028f, 0.14f); }

Signal BubblePop(Rng& rng, int variant) {
    // Each variant starts 110 Hz higher, then moves by up to 5% so repeats differ. Variant 2
    // starts near 600 Hz and sweeps up to about 1560 Hz.
    float base = (380.0f + 110.0f * static_cast<float>(variant)) * rng.Range(0.95f, 1.05f);
    return Blip(base, base * 2.6f, 0.045f, 0.022f, 0.11f);
}

Signal Back(Rng&, int) {
    Signal out = Blip(880.0f, 760.0f, 0.03f, 0.03f, 0.12f);
    // The lower second blip enters 65 ms after the first, so the pair steps downwards.
    MixInto(out, Blip(640.0f, 520.0f, 0.04f, 0.035f, 0.14f), SampleCount(0.065f), 0.9f);
    return out;
}

Signal PaintSelect(Rng&, int) {
    Signal out = Blip(1250.0f, 1500.0f, 0.03f, 0.03f, 0.14f);
    MixInto(out, Chime(NoteHz(100.0f), 0.25f, 0.4f), SampleCount(0.03f), 0.25f);
    return out;
}

Signal SelectPalette(Rng&, int) {
    const float notes[] = {84.0f, 88.0f};
    return Sequence(Arpeggio(notes, 0.07f), [](float hz) { return Marimba(hz, 0.35f); });
}

Signal Paint(Rng& rng, int) {
    Signal out = SweptNoise(
        0.36f, NoiseColour::Pink, 1.4f, rng.NextBits(), [](float t) { return ExpGlide(1100.0f, 3200.0f, 0.3f, t); },
        [](float t) {
            // The squared sine is zero at both ends, so the noise starts and stops without a
            // click, and it peaks at 0.18 s with a gain of 2. The 0.36 here has to match the
            // duration passed above.
            float x = std::sin(3.14159265f * t / 0.36f);
            return 2.0f * x * x;
        });
    MixInto(out, Blip(300.0f, 520.0f, 0.06f, 0.04f, 0.16f), 0, 0.4f);
    return out;
}

Signal Notification(Rng&, int) {
    Signal out = Tine(NoteHz(88.0f), 0.7f);
    // The second tine is 7 semitones above the first. The quiet chime shares its onset and sits an
    // octave higher, so it colours that note rather than sounding as a third one.
    MixInto(out, Tine(NoteHz(95.0f), 0.6f), SampleCount(0.13f));
    MixInto(out, Chime(NoteHz(107.0f), 0.4f, 0.5f), SampleCount(0.13f), 0.15f);
    return out;
}

Signal Screenshot(Rng& rng, int) {
    Signal out = ShutterClick(3200.0f, rng.NextBits());
    MixInto(out, Whoosh(0.08f, 900.0f, 1500.0f, rng), SampleCount(0.012f), 0.5f);
    // The second, lower click lands 90 ms after the first, and the thud starts with it to give it
    // weight.
    MixInto(out, ShutterClick(2300.0f, rng.NextBits()), SampleCount(0.09f), 0.8f);
    MixInto(out, SoftThud(260.0f), SampleCount(0.09f), 0.4f);
    return out;
}

Signal ToySpawn(Rng& rng, int) {
    Signal out = Whoosh(0.22f, 400.0f, 2600.0f, rng);
    MixInto(out, Blip(300.0f, 900.0f, 0.12f, 0.08f, 0.3f), 0, 0.6f);
    MixInto(out, Sparkle(6, 0.35f, 91.0f, rng), SampleCount(0.1f), 1.2f);
    return out;
}

Signal SetPlayerName(Rng&, int) {
    const float notes[] = {79.0f, 84.0f, 88.0f};
    Signal out = Sequence(Arpeggio(notes, 0.06f), [](float hz) { return Marimba(hz, 0.35f); });
    // 0.18 s is three steps of 0.06 s, so the tine falls where a fourth arpeggio note would and
    // finishes the rise.
    MixInto(out, Tine(NoteHz(91.0f), 0.45f), SampleCount(0.18f), 0.5f);
    return out;
}

Signal WhooshOpen(Rng& rng, int) { return Whoosh(0.45f, 350.0f, 2400.0f, rng); }

Signal WhooshClose(Rng& rng, int) { return Whoosh(0.38f, 2600.0f, 330.0f, rng); }

Signal CreakWhooshOpen(Rng& rng, int) {
    Signal out = Creak(0.5f, 28.0f, 75.0f, rng);
    // The whoosh starts at 0.2 s and runs to 0.6 s, outlasting the 0.5 s creak by 0.1 s.
    MixInto(out, Whoosh(0.4f, 400.0f, 2000.0f, rng), SampleCount(0.2f), 0.8f);
    return out;
}

Signal CreakClose(Rng& rng, int) {
    Signal out = Creak(0.36f, 70.0f, 30.0f, rng);
    // The lid shuts 20 ms before the creak ends, when the creak has faded to under a fifth of its
    // peak level. Thud and wood block share this offset so they are heard as one impact.
    size_t shut = SampleCount(0.34f);
    MixInto(out, SoftThud(140.0f), shut, 0.3f);
    MixInto(out, WoodBlock(420.0f, rng.NextBits()), shut, 0.25f);
    return out;
}

Signal WoodChestOpen(Rng& rng, int) {
    Signal out = WoodBlock(1600.0f, rng.NextBits());
    // The creak follows the latch-like knock after 60 ms and ends at 0.61 s, so the sparkle from
    // 0.45 s overlaps its last part.
    MixInto(out, Creak(0.55f, 22.0f, 55.0f, rng), SampleCount(0.06f), 0.9f);
    MixInto(out, Sparkle(7, 0.35f, 93.0f, rng), SampleCount(0.45f), 0.9f);
    return out;
}

Signal CountdownTick(Rng& rng, int) {
    Signal out = WoodBlock(1750.0f, rng.NextBits());
    MixInto(out, Tine(NoteHz(96.0f), 0.1f), 0, 0.15f);
    return out;
}

Signal NotEnoughCoins(Rng&, int) {
    // Each bonk gets its own oscillator and filter, so the second note does not inherit phase or
    // filter state from the first. The low-pass takes the edge off the square wave's harmonics.
    auto bonk = [](float hz) {
        Oscillator square(Waveform::Square);
        OnePole dull(OnePole::Mode::LowPass, 900.0f);
        return Render(0.24f, [&](float t) {
            return dull.Process(square.Next(ExpGlide(hz, 0.94f * hz, 0.2f, t))) * AttackDecay(t, 0.004f, 0.07f);
        });
    };
    Signal out = bonk(NoteHz(64.0f));
    // The second note is 5 semitones below the first; the falling step is what makes it sound like
    // a refusal.
    MixInto(out, bonk(NoteHz(59.0f)), SampleCount(0.16f));
    return out;
}

Signal ShowSpinWheel(Rng& rng, int) {
    Signal out = Whoosh(0.4f, 400.0f, 2200.0f, rng);
    const float notes[] = {79.0f, 83.0f, 86.0f};
    MixInto(out, Sequence(Arpeggio(notes, 0.06f, 0.12f), [](float hz) { return Marimba(hz, 0.3f); }), 0, 0.6f);
    return out;
}

Signal HideSpinWheel(Rng& rng, int) {
    Signal out = Whoosh(0.35f, 2400.0f, 380.0f, rng);
    const float notes[] = {86.0f, 81.0f};
    MixInto(out, Sequence(Arpeggio(notes, 0.07f, 0.05f), [](float hz) { return Marimba(hz, 0.3f); }), 0, 0.5f);
    return out;
}

Signal SpinButton(Rng& rng, int) {
    Signal out = Tap(rng, 0);
    MixInto(out, Blip(600.0f, 1300.0f, 0.1f, 0.07f, 0.25f), SampleCount(0.04f), 0.7f);
    return out;
}

Signal WheelClicks(Rng& rng, int) {
    // The clip starts empty and relies on MixInto to lengthen it as clicks are added.
    Signal out;
    float t = 0.0f;
    float gap = 0.035f;
    while (t < 0.9f) {
        MixInto(out, WoodBlock(rng.Range(2100.0f, 2400.0f), rng.NextBits()), SampleCount(t), rng.Range(0.7f, 1.0f));
        t += gap;
        // Each gap is 9% longer than the one before, like a wheel slowing down: clicks fall at 0,
        // 0.035 and 0.073 s. The loop yields 14 clicks, the last near 0.80 s.
        gap *= 1.09f;
    }
    return out;
}

Signal CardFlutter(Rng& rng, int) {
    Signal out = Whoosh(0.7f, 600.0f, 1800.0f, rng);
    for (float t = 0.0f; t < 0.68f; t += rng.Range(0.03f, 0.05f)) {
        // The clicks swell and fade over the same 0.7 s as the whoosh. The first one, at t = 0,
        // has zero gain, and the highest possible gain is 0.5, at 0.35 s.
        float swell = std::sin(3.14159265f * t / 0.7f);
        MixInto(out, ShutterClick(rng.Range(2200.0f, 3000.0f), rng.NextBits()), SampleCount(t), 0.5f * swell);
    }
    return out;
}

}  // namespace bw::sounds
