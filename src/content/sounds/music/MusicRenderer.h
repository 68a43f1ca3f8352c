#pragma once
#include "content/sounds/music/TrackStyle.h"
#include "content/sounds/synth/Signal.h"

namespace bw::sounds {

// The composed loop of `style` as interleaved stereo at synth::kSampleRate, exactly kBarsPerTrack bars
// long: note tails and the room's echo wrap round to the start, so the end joins the start seamlessly.
synth::Signal RenderTrack(const TrackStyle& style);

// Length of that loop in stereo frames.
size_t TrackFrames(const TrackStyle& style);

}  // namespace bw::sounds
