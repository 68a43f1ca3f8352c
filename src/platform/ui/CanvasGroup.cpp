/*
 * Combines group settings by walking from an object to the top of its tree. The three queries
 * share that walk and differ only in what they gather; results are computed afresh on each call.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace bw {
namespace {

// Calls visit for each enabled group from the object upwards until a group ignores its parents.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            visit(*g);
            // Checked after the visit, so this group still counts; groups listed after it on the
            // same object are skipped along with those of its parents.
            if (g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

// Clamping would let NaN through, since its comparisons are false, and one NaN would spoil every
// product below it.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::GroupInteractable(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.interactable; });
    return result;
}

bool CanvasGroup::GroupBlocksRaycasts(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.blocksRaycasts; });
    return result;
}

}  // namespace bw
