/*
 * Keeps a group's alpha, interactable and blocksRaycasts in step, so a hidden group neither takes
 * input nor blocks what lies behind it. The list methods settle each group through EnableCG or
 * DisableCG, which ignore null.
 */
#include "core/MyUtils.h"

namespace bw {

void MyUtils::EnableCG(CanvasGroup* cg) {
    if (cg == nullptr) return;
    cg->SetAlpha(1.0f);
    cg->interactable = true;
    cg->blocksRaycasts = true;
}

void MyUtils::DisableCG(CanvasGroup* cg) {
    if (cg == nullptr) return;
    cg->SetAlpha(0.0f);
    cg->interactable = false;
    cg->blocksRaycasts = false;
}

Routine MyUtils::EnableCG_DelayedInteract(Ref<CanvasGroup> cg) {
    // Only alpha changes before the wait; the two input flags keep their earlier values.
    if (cg) cg->SetAlpha(1.0f);
    co_await WaitSeconds(kDelayedInteractSeconds);
    // The group can be gone after the wait, so it is tested again.
    if (!cg) co_return;
    cg->interactable = true;
    cg->blocksRaycasts = true;
}

void MyUtils::HideAllCGs(const std::vector<Ref<CanvasGroup>>& cgs, CanvasGroup* toShow) {
    for (const Ref<CanvasGroup>& cg : cgs) {
        if (cg == toShow) {
            EnableCG(cg.Get());
        } else {
            DisableCG(cg.Get());
        }
    }
}

void MyUtils::HideAllCGsExcept(const std::vector<Ref<CanvasGroup>>& cgs, CanvasGroup* toShow, CanvasGroup* exclude) {
    for (const Ref<CanvasGroup>& cg : cgs) {
        // Tested first, so a group passed as both `exclude` and `toShow` stays untouched.
        if (cg == exclude) continue;
        if (cg == toShow) {
            EnableCG(cg.Get());
        } else {
            DisableCG(cg.Get());
        }
    }
}

}  // namespace bw
