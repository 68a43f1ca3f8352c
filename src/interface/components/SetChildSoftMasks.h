#pragma once
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/SoftMask.h"
#include "platform/ui/SoftMaskable.h"

namespace bw {

// Switches every soft mask of a panel, and what they mask, on or off together. Switching on waits a
// frame; switching off waits 0.5 s, so a closing panel keeps its masks through its close animation.
class SetChildSoftMasks : public Cloneable<SetChildSoftMasks> {
public:
    std::vector<Ref<SoftMask>> SoftMasks;
    std::vector<Ref<SoftMaskable>> SoftMaskables;
    RoutineHandle HideMasksCR;

    SetChildSoftMasks() = default;
    // A copy keeps the lists, not the running switch.
    SetChildSoftMasks(const SetChildSoftMasks& other)
        : Cloneable(other), SoftMasks(other.SoftMasks), SoftMaskables(other.SoftMaskables) {}

    // Replaces a pending switch with this one.
    void SetSoftMasks(bool enab);

private:
    Routine SwitchMasks(bool enab);
};

}  // namespace bw
