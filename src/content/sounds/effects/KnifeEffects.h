#pragma once
#include "content/sounds/synth/Rng.h"
#include "content/sounds/synth/Signal.h"

namespace bw::sounds {

// What the knife hears on each material. Mono, unnormalised.

// Seconds of every slicing loop: long enough that its texture does not sound repeated.
inline constexpr float kSliceLoopSeconds = 2.0f;

// The blade going in: short one-shots.
synth::Signal SoapKnifeEnter(synth::Rng& rng, int variant);
synth::Signal SandKnifeEnter(synth::Rng& rng, int variant);
synth::Signal SlimeKnifeEnter(synth::Rng& rng, int variant);
synth::Signal GlassKnifeEnter(synth::Rng& rng, int variant);
synth::Signal PlasticKnifeEnter(synth::Rng& rng, int variant);

// The blade moving inside, kSliceLoopSeconds long and seamless: its source loops it and follows the
// knife's speed with its volume.
synth::Signal SoapKnifeSlice(synth::Rng& rng, int variant);
synth::Signal SandKnifeSlice(synth::Rng& rng, int variant);
synth::Signal SlimeKnifeSlice(synth::Rng& rng, int variant);
synth::Signal GlassKnifeSlice(synth::Rng& rng, int variant);
synth::Signal PlasticKnifeSlice(synth::Rng& rng, int variant);

// The knife dragged over a sand-covered table: a seamless loop like the slicing ones.
synth::Signal SandTableDrag(synth::Rng& rng, int variant);

// A glass or ceramic piece landing on the table without breaking: a clink and a rattle.
synth::Signal GlassTableHit(synth::Rng& rng, int variant);

}  // namespace bw::sounds
