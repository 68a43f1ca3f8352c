#pragma once
#include <vector>

#include "content/sounds/music/TrackStyle.h"

namespace bw::sounds {

enum class Part { Lead, Comp, Bass, Pad, Kick, Shaker, Block };

// One note of the score, timed in beats from the start of the loop.
struct ScoreNote {
    float beat;
    float lengthBeats;
    float midi;
    float gain;
    Part part;
};

// The whole loop of a track: kBarsPerTrack bars of melody (phrases A A' B A), chords, bass and drums.
// Deterministic for a style; the last bar leads back into the first.
std::vector<ScoreNote> Compose(const TrackStyle& style);

}  // namespace bw::sounds
