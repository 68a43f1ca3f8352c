#pragma once
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace bw {

// On the chest's animated object: the chest's opening animation calls TriggerMoveChest, which lifts the
// lid a moment later and plays the opening sounds.
class WoodChestAnimTriggers : public Component {
public:
    static constexpr float kMoveDelaySeconds = 0.7f;

    void TriggerMoveChest();
    // Sets the boolean `Trigger` on the lid of the chest now shown, `Delay` seconds later.
    Routine DelayMoveTrigger(std::string Trigger, float Delay);
    Routine DelayOpenSound();
};

}  // namespace bw
