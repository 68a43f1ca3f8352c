/*
 * Collects a panel's animators into one list and switches that whole list on or off, starting with
 * off when StartDisable is set.
 */
#include "interface/components/SetChildAnimators.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace bw {

void SetChildAnimators::Start() {
    if (StartDisable) SetChildAnimatorsRuntime(false);
}

void SetChildAnimators::SetChildAnimatorsRuntime(bool ShowingPanel) {
    for (const Ref<Animator>& animator : ChildAnimts) {
        // Entries may be empty; they are passed over.
        if (animator) animator->SetEnabled(ShowingPanel);
    }
}

void SetChildAnimators::GetChildAnimatorsEditor() {
    for (const Transform* child : transform().Children()) {
        for (Animator* animator : child->gameObject().GetComponentsInChildren<Animator>(true)) {
            // Entries already in the list are not added again, so a repeated run brings no
            // duplicates and keeps what was there.
            const bool listed = std::any_of(ChildAnimts.begin(), ChildAnimts.end(),
                                            [animator](const Ref<Animator>& a) { return a == animator; });
            if (!listed) ChildAnimts.emplace_back(animator);
        }
    }
}

}  // namespace bw
