#pragma once
#include "content/sounds/synth/Rng.h"
#include "content/sounds/synth/Signal.h"

namespace bw::sounds {

// What cut material sounds like when sliced or when it lands. Mono, unnormalised; `variant` makes each
// member of a set a little different.

// Wet squish, pitched low on purpose: it is played two to three and a half times faster.
synth::Signal SoapSquish(synth::Rng& rng, int variant);
synth::Signal SoapOnHardSurface(synth::Rng& rng, int variant);
synth::Signal SandHit(synth::Rng& rng, int variant);
synth::Signal WaterHit(synth::Rng& rng, int variant);
synth::Signal GrassHit(synth::Rng& rng, int variant);
synth::Signal GlassShatter(synth::Rng& rng, int variant);
synth::Signal SlimeFall(synth::Rng& rng, int variant);
synth::Signal PlasticFall(synth::Rng& rng, int variant);

}  // namespace bw::sounds
