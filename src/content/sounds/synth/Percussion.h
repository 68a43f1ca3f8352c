#pragma once
#include <cstdint>

#include "content/sounds/synth/Signal.h"

namespace bw::synth {

// Light percussion, mono, peak about 1.

// Round, short kick: a sine falling from 150 Hz to 50 Hz.
Signal SoftKick();

// A shake of hiss; `tone` 0..1 from dull to bright, `seconds` its length.
Signal Shaker(float seconds, float tone, uint64_t seed);

// Hollow wooden knock resonating at `hz`.
Signal WoodBlock(float hz, uint64_t seed);

}  // namespace bw::synth
