#pragma once
#include "content/sounds/synth/Rng.h"
#include "content/sounds/synth/Signal.h"

namespace bw::sounds {

// The mascot's babble: two or three voiced syllables, each sliding between vowels with a cheerful pitch
// contour. Mono, unnormalised; each `variant` says something different.
synth::Signal MascotChirp(synth::Rng& rng, int variant);

}  // namespace bw::sounds
