#pragma once
#include "content/sounds/synth/Signal.h"

namespace bw::sounds {

// Peak level of every finished clip, in dBFS.
inline constexpr float kPeakDb = -3.0f;
// Short effects never last longer than this, in seconds.
inline constexpr float kMaxEffectSeconds = 0.95f;

// Readies a mono effect for play: no DC, silent tail cut, under kMaxEffectSeconds, click-free edges,
// its loudest moment brought to one common level (peaky hits through a soft limiter), peak at most
// kPeakDb, so that effects sound about equally loud.
void FinishEffect(synth::Signal& mono);

// Levels a mono loop like an effect but keeps every sample, so its end still joins its start.
void FinishLoop(synth::Signal& mono);

// Levels an interleaved stereo loop without touching its ends, which must keep joining.
void FinishMusic(synth::Signal& stereo);

}  // namespace bw::sounds
