#pragma once
#include <cstdint>
#include <span>

#include "content/sounds/synth/Signal.h"

namespace bw::synth {

// Pitched voices, each one note of mono samples at peak about 1 (before any mixing gain).

// One vibration mode of a struck body: frequency as a multiple of the note, start level, decay time (s).
struct Partial {
    float ratio;
    float gain;
    float tau;
};

// A struck body ringing with `partials` on `hz`, rising over `attack` seconds.
Signal StruckPartials(float hz, float seconds, std::span<const Partial> partials, float attack);

// Struck wooden bar: tuned modes (1, 4, 10) that die away fast above the fundamental, soft mallet.
Signal Marimba(float hz, float seconds, float brightness = 1.0f);

// Plucked string: harmonics whose decay grows with their number; `brightness` 0..1.
Signal Pluck(float hz, float seconds, float brightness = 0.6f);

// Small metal bell or coin: inharmonic partials with a slight beating shimmer.
Signal Chime(float hz, float seconds, float brightness = 1.0f);

// Music-box tine: a phase-modulated sine whose bright attack settles into a pure tone.
Signal Tine(float hz, float seconds);

// Soft chord pad: detuned triangles under a low pass; swells over `attack`, holds `gate`, fades `release`.
Signal Pad(std::span<const float> notesHz, float attack, float gate, float release, uint64_t seed);

// Round interface blip: a sine gliding from `fromHz` to `toHz` over `glide` s, dying with time constant
// `tau`.
Signal Blip(float fromHz, float toHz, float glide, float tau, float seconds);

// Round bass note held for `gate` seconds.
Signal SoftBass(float hz, float gate);

}  // namespace bw::synth
