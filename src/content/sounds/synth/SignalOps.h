#pragma once
#include <cstddef>

#include "content/sounds/synth/Signal.h"

namespace bw::synth {

// Adds `source` × `gain` into `target` starting at sample `offset`, growing `target` when needed.
void MixInto(Signal& target, const Signal& source, size_t offset, float gain = 1.0f);

// Adds mono `source` into interleaved stereo `target` at frame `offset`, with an equal-power pan
// (-1 left .. 1 right); frames past `loopFrames` wrap to the start when it is non-zero.
void MixIntoStereo(Signal& target, const Signal& source, size_t offset, float gain, float pan, size_t loopFrames = 0);

float Peak(const Signal& signal);
float Rms(const Signal& signal);
// Loudest RMS over windows of `windowSeconds`: what the ear hears as the clip's level.
float MaxWindowRms(const Signal& signal, float windowSeconds, int channels = 1);

// Raised-cosine fades at both ends, so a clip can start and stop without a click.
void FadeEdges(Signal& signal, float fadeInSeconds, float fadeOutSeconds);

// A seamless loop of `loopSamples` from a render that runs on past it: the overrun is cross-faded
// (equal power) into the start, so the last sample flows into the first as if the render went on.
Signal WrapIntoLoop(const Signal& rendered, size_t loopSamples);

// Cuts the tail once it stays below `thresholdDb` under the peak, keeping `keepSeconds` beyond that.
void TrimTail(Signal& signal, float thresholdDb, float keepSeconds);

// Gentle waveshaper: samples below `kneeGain` pass untouched, louder ones bend smoothly towards
// `ceilingGain`, which no sample exceeds. Rounds off short transients so a clip can be made louder.
void SoftLimit(Signal& signal, float kneeGain, float ceilingGain);

// One gain so that the peak reaches `peakDb` unless that would push the loudest window past `maxRmsDb`.
void Normalise(Signal& signal, float peakDb, float maxRmsDb, int channels = 1);

}  // namespace bw::synth
