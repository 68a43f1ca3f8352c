#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace bw {

// The clips a toy gives the knife: entering, slicing inside, and pieces hitting the table (the first of
// those is also the knife's own table-hit clip, so a toy needs at least one).
class ObjectSoundSetup : public Component {
public:
    AudioClipPtr EnterSound;
    AudioClipPtr SliceSound;
    std::vector<AudioClipPtr> PlatformHitSound;
};

}  // namespace bw
