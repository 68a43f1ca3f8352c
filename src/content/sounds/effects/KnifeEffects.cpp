/*
 * Synthesises a knife entering, slicing and dragging through materials. Entry and table-hit sounds
 * are one-shots made of an impact layer plus a short noise burst or sweep. The continuous sounds
 * are rendered for kRenderSeconds, longer than the loop, and pass through Looped as their last
 * step. Slowly varying SmoothRandom curves move their level, pitch or pulse rate, and each curve
 * is created to cover the whole render. Layers must be mixed in before Looped, or they would miss
 * the cross-fade and could click at the seam.
 */
#include "content/sounds/effects/KnifeEffects.h"

#include <cmath>

#include "content/sounds/effects/Motifs.h"
#include "content/sounds/synth/Biquad.h"
#include "content/sounds/synth/Envelope.h"
#include "content/sounds/synth/Instruments.h"
#include "content/sounds/synth/Noise.h"
#include "content/sounds/synth/OnePole.h"
#include "content/sounds/synth/SignalOps.h"
#include "content/sounds/synth/SmoothRandom.h"
#include "content/sounds/synth/Textures.h"

namespace bw::sounds {

using namespace synth;

namespace {

// Loops are rendered this much longer and the overrun cross-faded into their start.
constexpr float kLoopOverlapSeconds = 0.25f;
// 2.25 s in all: 2 s of loop and 0.25 s of overrun.
constexpr float kRenderSeconds = kSliceLoopSeconds + kLoopOverlapSeconds;

// Expects a signal of kRenderSeconds; the result is kSliceLoopSeconds long.
Signal Looped(const Signal& rendered) { return WrapIntoLoop(rendered, SampleCount(kSliceLoopSeconds)); }

// Coloured noise through a fixed band, its level wandering like a hand's pressure.
Signal Rub(NoiseColour colour, Biquad::Mode mode, float hz, float q, const SmoothRandom& pressure, Rng& rng) {
    // One noise source and one filter run through the entire signal, so their state stays
    // continuous from sample to sample.
    Noise noise(rng.NextBits());
    Biquad band(mode, hz, q);
    Signal out(SampleCount(kRenderSeconds));
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = band.Process(noise.Next(colour)) * pressure.At(static_cast<float>(i) * kSampleTime);
    }
    return out;
}

// `perSecond` copies of `make()` at random onsets over the render, each at a random level in [lo, hi].
template <class Make>
void Scatter(Signal& out, float perSecond, float lo, float hi, Rng& rng, Make&& make) {
    // The fraction is cut off: 5 per second over 2.25 s gives 11 copies. Their onsets stay within
    // the first 2 s, which leaves the overrun for tails.
    auto count = static_cast<int>(kRenderSeconds * perSecond);
    for (int i = 0; i < count; ++i)
        MixInto(out, make(), SampleCount(rng.Range(0.0f, kSliceLoopSeconds)), rng.Range(lo, hi));
}

// Applies the envelope in place, with time counted from the signal's first sample.
void ShapeDecay(Signal& signal, float attack, float tau) {
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= AttackDecay(static_cast<float>(i) * kSampleTime, attack, tau);
    }
}

}  // namespace

Signal SoapKnifeEnter(Rng& rng, int) {
    Signal out = Thud(230.0f, 0.03f);
    MixInto(out, NoiseBurst(0.025f, 2200.0f, NoiseColour::Pink, rng.NextBits()), 0, 0.9f);
    return out;
}

Signal SandKnifeEnter(Rng& rng, int) {
    Signal out = Grains(0.18f, 700.0f, 5500.0f, rng);
    // Grains spreads its grains evenly over the 0.18 s, so this decay is what turns them into a
    // hit. It comes before the burst is mixed in, because the burst already has its own decay.
    ShapeDecay(out, 0.004f, 0.05f);
    MixInto(out, NoiseBurst(0.04f, 500.0f, NoiseColour::Brown, rng.NextBits()), 0, 0.6f);
    return out;
}

Signal SlimeKnifeEnter(Rng& rng, int) {
    // The blip and the noise band both glide downwards, which gives the entry its sinking, wet
    // character.
    Signal out = Blip(480.0f, 170.0f, 0.08f, 0.06f, 0.3f);
    MixInto(
        out,
        SweptNoise(
            0.25f, NoiseColour::Pink, 3.0f, rng.NextBits(), [](float t) { return ExpGlide(1700.0f, 400.0f, 0.2f, t); },
            [](float t) { return 3.0f * AttackDecay(t, 0.005f, 0.05f); }),
        0, 0.7f);
    return out;
}

Signal GlassKnifeEnter(Rng& rng, int) {
    // The ratios are not whole numbers, so the partials do not fuse into a musical note. The
    // highest lies at 3800 * 4.25 = 16150 Hz.
    Signal out = Knock(3800.0f, {1.0f, 2.32f, 4.25f}, 0.05f);
    MixInto(out, NoiseBurst(0.004f, 8000.0f, NoiseColour::White, rng.NextBits()), 0, 0.5f);
    return out;
}

Signal PlasticKnifeEnter(Rng& rng, int) {
    // The same construction as for glass, but over two octaves lower and with a duller burst,
    // which makes it sound hollow rather than brittle.
    Signal out = Knock(850.0f, {1.0f, 2.3f, 3.9f}, 0.04f);
    MixInto(out, NoiseBurst(0.006f, 3000.0f, NoiseColour::White, rng.NextBits()), 0, 0.4f);
    return out;
}

// Creamy scrape with soap crumbs breaking off.
Signal SoapKnifeSlice(Rng& rng, int) {
    SmoothRandom pressure(rng, 6.0f, kRenderSeconds, 0.5f, 1.0f);
    Signal out = Rub(NoiseColour::Pink, Biquad::Mode::BandPass, 1500.0f, 1.0f, pressure, rng);
    MixInto(out, Grains(kRenderSeconds, 120.0f, 3500.0f, rng), 0, 0.5f);
    return Looped(out);
}

// Dense gritty crunch over a low rumble.
Signal SandKnifeSlice(Rng& rng, int) {
    SmoothRandom pressure(rng, 4.0f, kRenderSeconds, 0.6f, 1.0f);
    // About 2025 grains carry the texture at full level, while the wandering pressure acts only on
    // the rumble beneath.
    Signal out = Grains(kRenderSeconds, 900.0f, 6000.0f, rng);
    MixInto(out, Rub(NoiseColour::Brown, Biquad::Mode::LowPass, 500.0f, 0.7f, pressure, rng), 0, 0.4f);
    return Looped(out);
}

// A wet band sliding about, with bubbles popping.
Signal SlimeKnifeSlice(Rng& rng, int) {
    // The filter centre drifts between 500 and 1100 Hz independently of the level, so pitch and
    // loudness do not move in step.
    SmoothRandom centre(rng, 5.0f, kRenderSeconds, 500.0f, 1100.0f);
    SmoothRandom level(rng, 7.0f, kRenderSeconds, 0.5f, 1.0f);
    Signal out = SweptNoise(
        kRenderSeconds, NoiseColour::Pink, 4.0f, rng.NextBits(), [&](float t) { return centre.At(t); },
        [&](float t) { return 3.0f * level.At(t); });
    // The lambda draws a new pitch on each call, so the 11 bubbles differ. Each sweeps up to 1.8
    // times its start, for example from 500 to 900 Hz.
    Scatter(out, 5.0f, 0.2f, 0.4f, rng, [&rng] {
        float hz = rng.Range(350.0f, 700.0f);
        return Blip(hz, 1.8f * hz, 0.04f, 0.02f, 0.1f);
    });
    return Looped(out);
}

// Crisp, fluttering scratch with tiny tinks of chipped glaze.
Signal GlassKnifeSlice(Rng& rng, int) {
    // This curve changes much faster than the pressure curves of the other slices, which gives the
    // scratch its flutter.
    SmoothRandom flutter(rng, 30.0f, kRenderSeconds, 0.3f, 1.0f);
    Signal out = Rub(NoiseColour::White, Biquad::Mode::HighPass, 4000.0f, 0.7f, flutter, rng);
    Scatter(out, 10.0f, 0.3f, 0.6f, rng, [&rng] { return Chime(NoteHz(rng.Range(100.0f, 108.0f)), 0.08f); });
    return Looped(out);
}

// Squeaky rub: stick-slip pulses whose rate drifts, through a hollow band.
Signal PlasticKnifeSlice(Rng& rng, int) {
    SmoothRandom rate(rng, 3.0f, kRenderSeconds, 30.0f, 45.0f);
    SmoothRandom pressure(rng, 5.0f, kRenderSeconds, 0.6f, 1.0f);
    Noise noise(rng.NextBits());
    Biquad hollow(Biquad::Mode::BandPass, 800.0f, 3.0f);
    float phase = 0.0f;
    Signal out(SampleCount(kRenderSeconds));
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) * kSampleTime;
        // The phase is summed sample by sample because the rate drifts; multiplying the rate by t
        // would make the phase jump whenever the rate changed.
        phase += rate.At(t) * kSampleTime;
        // The absolute sine gives one pulse per unit of phase, so 30 to 45 per second. Cubing
        // narrows the pulses: at phase 0.25 the sine of 0.71 becomes 0.35. Between pulses the
        // level falls to 0.3 rather than silence.
        float slip = std::pow(std::fabs(std::sin(3.14159265f * phase)), 3.0f);
        out[i] = 3.0f * hollow.Process(noise.Pink()) * (0.3f + 0.7f * slip) * pressure.At(t);
    }
    return Looped(out);
}

Signal SandTableDrag(Rng& rng, int) {
    SmoothRandom pressure(rng, 3.0f, kRenderSeconds, 0.5f, 1.0f);
    Signal out = Rub(NoiseColour::Brown, Biquad::Mode::LowPass, 1200.0f, 0.7f, pressure, rng);
    // 400 grains per second, against 900 when slicing, keep the drag looser than the cut through
    // sand.
    MixInto(out, Grains(kRenderSeconds, 400.0f, 4000.0f, rng), 0, 0.6f);
    return Looped(out);
}

Signal GlassTableHit(Rng& rng, int variant) {
    // Variant 1 is centred on 2650 Hz and lands within 100 Hz of it.
    float hz = 2200.0f + 450.0f * static_cast<float>(variant) + rng.Range(-100.0f, 100.0f);
    Signal out = Knock(hz, {1.0f, 2.32f, 4.25f}, 0.09f);
    MixInto(out, NoiseBurst(0.003f, 9000.0f, NoiseColour::White, rng.NextBits()), 0, 0.5f);
    // Three weaker knocks, 10 to 60% higher than the main one, form the rattle. The random delay
    // of up to 20 ms is smaller than the gaps between starts, so they keep their order.
    for (float start : {0.07f, 0.12f, 0.16f}) {
        Signal rattle = Knock(hz * rng.Range(1.1f, 1.6f), {1.0f, 2.32f}, 0.025f);
        MixInto(out, rattle, SampleCount(start + rng.Range(0.0f, 0.02f)), rng.Range(0.15f, 0.3f));
    }
    return out;
}

}  // namespace bw::sounds
