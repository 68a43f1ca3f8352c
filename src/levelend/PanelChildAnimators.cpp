/*
 * Passes the state on to the panel's SetChildAnimators component, if it has one; a null panel is
 * ignored.
 */
#include "levelend/PanelChildAnimators.h"

#include "interface/components/SetChildAnimators.h"
#include "platform/ui/CanvasGroup.h"

namespace bw {

void SetPanelChildAnimators(CanvasGroup* panel, bool showing) {
    if (panel == nullptr) return;
    if (auto* children = panel->GetComponent<SetChildAnimators>()) children->SetChildAnimatorsRuntime(showing);
}

}  // namespace bw
