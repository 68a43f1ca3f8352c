#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>

#include "content/sounds/synth/Noise.h"
#include "content/sounds/synth/Phrase.h"
#include "content/sounds/synth/Rng.h"
#include "content/sounds/synth/Signal.h"

namespace bw::sounds {

// Gestures several effects share, mono and unnormalised.

// Air rushing past: band-passed pink noise whose centre moves from `fromHz` to `toHz`.
synth::Signal Whoosh(float seconds, float fromHz, float toHz, synth::Rng& rng);

// Wooden hinge: a train of resonant knocks whose rate moves from `fromRate` to `toRate` per second.
synth::Signal Creak(float seconds, float fromRate, float toRate, synth::Rng& rng);

// A dull knock of something soft landing: a sine falling from `hz`, dying with time constant `tau`.
synth::Signal Thud(float hz, float tau);

// Noise that dies away from its first sample, low-passed at `cutoffHz`.
synth::Signal NoiseBurst(float tau, float cutoffHz, synth::NoiseColour colour, uint64_t seed);

// Struck hollow body (plastic, ceramic shards): modes at `hz` × `ratios`, each quieter and shorter.
synth::Signal Knock(float hz, std::initializer_list<float> ratios, float tau);

// Dense crackle of `perSecond` tiny high bursts at random times over `seconds` (sand, crumbs, grit),
// each below `cutoffHz`; levels drawn in [0.2, 0.5].
synth::Signal Grains(float seconds, float perSecond, float cutoffHz, synth::Rng& rng);

// One bright coin: two metallic chimes a fourth apart.
synth::Signal Coin(float midi);

// `count` coins dropping at random times over `seconds`.
synth::Signal CoinShower(int count, float seconds, synth::Rng& rng);

// High chime twinkles on a major pentatonic over `seconds`.
synth::Signal Sparkle(int count, float seconds, float lowestMidi, synth::Rng& rng);

// Short major arpeggio on `rootMidi` (root, third, fifth, octave) and a ringing top chord.
synth::Signal Fanfare(float rootMidi, float step, const synth::VoiceFn& voice);

}  // namespace bw::sounds
