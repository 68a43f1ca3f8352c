#pragma once
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace bw {

// The one way a canvas group is shown or hidden: visibility, input and ray blocking together.
class MyUtils {
public:
    static void EnableCG(CanvasGroup* cg);
    static void DisableCG(CanvasGroup* cg);
    // Visible at once, usable after kDelayedInteractSeconds; run it with a component's StartRoutine.
    static Routine EnableCG_DelayedInteract(Ref<CanvasGroup> cg);
    // Shows `toShow`, hides every other group of `cgs`.
    static void HideAllCGs(const std::vector<Ref<CanvasGroup>>& cgs, CanvasGroup* toShow);
    // As HideAllCGs, leaving `exclude` exactly as it is.
    static void HideAllCGsExcept(const std::vector<Ref<CanvasGroup>>& cgs, CanvasGroup* toShow, CanvasGroup* exclude);

    static constexpr float kDelayedInteractSeconds = 0.6f;
};

}  // namespace bw
