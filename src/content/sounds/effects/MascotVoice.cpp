/*
 * Synthesises wordless speech by source and filter. Voice renders one syllable: a saw wave with a
 * little noise passes through three band-pass filters whose centres slide from one vowel to
 * another. MascotChirp strings two or three such syllables together with short pauses, carrying
 * the pitch from one to the next. Reverb is applied once at the end, over the joined syllables, so
 * they share one room.
 */
#include "content/sounds/effects/MascotVoice.h"

#include <cmath>

#include "content/sounds/synth/Biquad.h"
#include "content/sounds/synth/Envelope.h"
#include "content/sounds/synth/Noise.h"
#include "content/sounds/synth/Oscillator.h"
#include "content/sounds/synth/Reverb.h"
#include "content/sounds/synth/SignalOps.h"

namespace bw::sounds {

using namespace synth;

namespace {

// Centre frequencies in hertz of the three resonances that make a vowel recognisable, before
// kSmallVoice is applied.
struct Vowel {
    float f1, f2, f3;
};

// Adult formants raised by a third: a small, bright character.
constexpr float kSmallVoice = 1.3f;
constexpr Vowel kVowels[] = {
    {800, 1200, 2500},  // a
    {400, 2000, 2600},  // e
    {300, 2300, 3000},  // i
    {450, 800, 2500},   // o
    {350, 650, 2400},   // u
};

// Linear mix of each resonance: k = 0 gives `a` and k = 1 gives `b`.
Vowel Blend(const Vowel& a, const Vowel& b, float k) {
    return {a.f1 + (b.f1 - a.f1) * k, a.f2 + (b.f2 - a.f2) * k, a.f3 + (b.f3 - a.f3) * k};
}

// `seconds` must exceed the 0.04 s release used by Voice, or the gate time there would not be
// positive.
struct Syllable {
    float seconds;
    float fromHz, toHz;
    Vowel from, to;
};

Signal Voice(const Syllable& syllable, uint64_t seed) {
    Oscillator glottis(Waveform::Saw), vibrato;
    Noise breath(seed);
    Biquad f1, f2, f3;
    const Adsr envelope{0.02f, 0.05f, 0.85f, 0.04f};
    // The release begins early enough to finish with the syllable: one of 0.11 s is released at
    // 0.07 s.
    float gate = syllable.seconds - envelope.release;
    return Render(syllable.seconds, [&, i = 0](float t) mutable {
        float k = t / syllable.seconds;
        // Filter settings are refreshed every 16th sample, since recomputing them each time would
        // cost more for a slow glide. The counter starts at 0, so the filters are set before their
        // first use.
        if (i++ % 16 == 0) {
            // The cubic eases the glide in and out, so the vowel lingers at both ends: a quarter
            // of the way through, the blend is only 0.16.
            Vowel v = Blend(syllable.from, syllable.to, k * k * (3.0f - 2.0f * k));
            f1.Set(Biquad::Mode::BandPass, v.f1 * kSmallVoice, 6.0f);
            f2.Set(Biquad::Mode::BandPass, v.f2 * kSmallVoice, 10.0f);
            f3.Set(Biquad::Mode::BandPass, v.f3 * kSmallVoice, 14.0f);
        }
        float hz = ExpGlide(syllable.fromHz, syllable.toHz, syllable.seconds, t) * (1.0f + 0.02f * vibrato.Next(6.0f));
        float source = glottis.Next(hz) + 0.08f * breath.White();
        float voiced = f1.Process(source) + 0.6f * f2.Process(source) + 0.3f * f3.Process(source);
        return 2.5f * voiced * envelope.At(t, gate);
    });
}

}  // namespace

Signal MascotChirp(Rng& rng, int variant) {
    // Even variants have two syllables, odd ones three.
    int syllables = 2 + variant % 2;
    float pitch = rng.Range(360.0f, 460.0f);
    Signal out;
    float start = 0.0f;
    for (int i = 0; i < syllables; ++i) {
        float seconds = rng.Range(0.11f, 0.17f);
        // Alternate rising and falling glides, ending high: friendly, questioning.
        bool rise = (i + variant) % 2 == 0 || i == syllables - 1;
        float to = pitch * (rise ? rng.Range(1.2f, 1.45f) : rng.Range(0.8f, 0.9f));
        // kVowels has indexes 0 to 4, so Range must exclude its upper bound of 5. Both draws may
        // pick the same vowel, which then simply holds.
        Syllable syllable{seconds, pitch, to, kVowels[rng.Range(0, 5)], kVowels[rng.Range(0, 5)]};
        MixInto(out, Voice(syllable, rng.NextBits()), SampleCount(start));
        start += seconds + rng.Range(0.02f, 0.05f);
        // The next syllable starts at or up to 15% below the pitch just reached, so a rise to 520
        // Hz continues from 442 Hz or higher.
        pitch = to * rng.Range(0.85f, 1.0f);
    }
    // The added 0.15 s of silence gives the reverb room to ring out after the last syllable.
    out.resize(out.size() + SampleCount(0.15f), 0.0f);
    Reverb room({0.2f, 0.6f, 0.15f, 0.0f});
    room.ApplyMono(out);
    return out;
}

}  // namespace bw::sounds
