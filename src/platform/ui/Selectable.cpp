/*
 * Asks the canvas groups only when the control's own switches are on.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace bw {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::GroupInteractable(gameObject());
}

}  // namespace bw
