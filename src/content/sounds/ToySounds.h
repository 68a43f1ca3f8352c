#pragma once
#include <vector>

#include "content/sounds/SoundBank.h"
#include "core/GameModes.h"
#include "platform/audio/AudioClip.h"

namespace bw {

// The clips a toy's sound setup hands the knife, per material.
struct ToySounds {
    AudioClipPtr enter;  // the blade going in
    AudioClipPtr slice;  // looped while the blade moves inside, its volume following the knife's speed
    // Pieces landing on the table; the first is also the knife's table-hit clip, which for kinetic sand
    // is a loop of the knife dragged over the sandy table.
    std::vector<AudioClipPtr> platformHits;
};

// The sounds of a toy of `mode`, from `bank`.
ToySounds ToySoundsFor(SoundBank& bank, GameModes mode);

}  // namespace bw
