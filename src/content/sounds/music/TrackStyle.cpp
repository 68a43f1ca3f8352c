/*
 * Holds the fixed table of background track styles and hands out references to its entries, which
 * stay valid for the rest of the program.
 */
#include "content/sounds/music/TrackStyle.h"

#include <algorithm>

namespace bw::sounds {

const TrackStyle& MusicTrackStyle(int index) {
    static const TrackStyle kStyles[kMusicTrackCount] = {
        // Sunny marimba walk.
        {0x5EED0001, 112.0f, 60, {0, 4, 5, 3}, Instrument::Marimba, Instrument::Pluck, 0.22f, 0.2f, false},
        // Music box lullaby.
        {0x5EED0002, 96.0f, 65, {0, 5, 3, 4}, Instrument::Tine, Instrument::Marimba, 0.3f, 0.12f, false},
        // Plucky stroll.
        {0x5EED0003, 120.0f, 67, {5, 3, 0, 4}, Instrument::Pluck, Instrument::Marimba, 0.2f, 0.24f, true},
        // Bubbly toy box.
        {0x5EED0004, 104.0f, 62, {0, 3, 1, 4}, Instrument::Marimba, Instrument::Tine, 0.25f, 0.18f, true},
    };
    // An index outside the table gives the nearest entry: -2 gives the first and 7 the last.
    return kStyles[std::clamp(index, 0, kMusicTrackCount - 1)];
}

}  // namespace bw::sounds
