#pragma once
#include <array>
#include <cstdint>

namespace bw::sounds {

enum class Instrument { Marimba, Pluck, Tine };

// What makes one background track itself: key, tempo, chords, voices and groove.
struct TrackStyle {
    uint64_t seed = 1;
    float bpm = 110.0f;
    int keyMidi = 60;                            // tonic of the major key
    std::array<int, 4> progression{0, 4, 5, 3};  // scale degrees, one chord per bar (0 = tonic)
    Instrument lead = Instrument::Marimba;
    Instrument comp = Instrument::Pluck;
    float padLevel = 0.25f;
    float shakerLevel = 0.2f;
    bool bouncyBass = false;  // bass on 1 and the "and" of 2 instead of 1 and 3
};

inline constexpr int kMusicTrackCount = 4;
inline constexpr int kBarsPerTrack = 16;
inline constexpr int kBeatsPerBar = 4;

// Style of track `index` in [0, kMusicTrackCount).
const TrackStyle& MusicTrackStyle(int index);

}  // namespace bw::sounds
