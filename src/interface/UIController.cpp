/*
 * Opens, closes and fades canvas groups, pairing each panel with the animator on its own object.
 * Opening enables and rebinds the animator before the group is shown; closing is a routine that
 * blocks input, triggers the close animation, waits and then switches both off. Fades share
 * FadeToward, and the handle PlaneCtrlFaderCR lets a new fade replace the one running. The
 * routines take Refs rather than raw pointers because they outlive the call that started them.
 */
#include "interface/UIController.h"

#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "interface/components/SetChildAnimators.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace bw {
namespace {

// OpenPanel skips a missing animator and ClosePanelCR tests for it, so such a panel still shows
// and hides, only without animation.
Animator* PanelAnimator(CanvasGroup* Panel) {
    Animator* anim = Panel->GetComponent<Animator>();
    if (anim == nullptr) log::Error("Panel " + Panel->gameObject().name + " has no animator");
    return anim;
}

}  // namespace

void UIController::OpenPanel(CanvasGroup* Panel) {
    if (Animator* anim = PanelAnimator(Panel)) {
        // ClosePanelCR leaves the animator disabled, so a panel shown before needs it enabled
        // again.
        anim->SetEnabled(true);
        anim->Rebind();
    }
}

void UIController::OpenNormalPanel(CanvasGroup* Panel) {
    if (Panel == nullptr) return;
    OpenPanel(Panel);
    MyUtils::EnableCG(Panel);
}

void UIController::OpenDelayedInteractionPanel(CanvasGroup* Panel) {
    if (Panel == nullptr) return;
    OpenPanel(Panel);
    StartRoutine(MyUtils::EnableCG_DelayedInteract(Panel));
}

void UIController::CloseNormalPanel(CanvasGroup* Panel) {
    if (Panel == nullptr) return;
    StartRoutine(ClosePanelCR(PanelAnimator(Panel), Panel, false));
}

void UIController::SemiTransDisablePanel(CanvasGroup* Panel) {
    if (Panel == nullptr) return;
    StartRoutine(ClosePanelCR(PanelAnimator(Panel), Panel, true));
}

Routine UIController::ClosePanelCR(Ref<Animator> anim, Ref<CanvasGroup> obj, bool SemiTrans) {
    if (SemiTrans) {
        if (!obj) co_return;
        obj->SetAlpha(kSemiTransAlpha);
        obj->interactable = false;
        obj->blocksRaycasts = false;
        co_return;
    }
    // A panel on its way out still shows but no longer reacts: a second tap of a double tap lands on
    // nothing rather than on a control that is leaving.
    if (obj) obj->interactable = false;
    if (anim) anim->SetTrigger(StringConstants::CloseAnimStr);
    co_await WaitSeconds(kCloseSeconds);
    if (anim) {
        anim->ResetTrigger(StringConstants::CloseAnimStr);
        anim->SetEnabled(false);
    }
    MyUtils::DisableCG(obj.Get());
}

void UIController::FadeInCanvasGroup(CanvasGroup* CanGrp) {
    // One handle serves both directions; without the stop, two fades could push the alpha opposite
    // ways.
    PlaneCtrlFaderCR.Stop();
    PlaneCtrlFaderCR = StartRoutine(FadeGameObject(CanGrp, false));
}

void UIController::FadeOutCanvasGroup(CanvasGroup* CanGrp) {
    PlaneCtrlFaderCR.Stop();
    PlaneCtrlFaderCR = StartRoutine(FadeGameObject(CanGrp, true));
}

Routine UIController::FadeGameObject(Ref<CanvasGroup> canvasgrp, bool FadeOut) {
    co_await FadeToward(canvasgrp, FadeOut, kFadeRatePerSecond);
}

Routine UIController::FadeToward(Ref<CanvasGroup> canvasgrp, bool FadeOut, float ratePerSecond) {
    if (!canvasgrp) co_return;
    canvasgrp->interactable = !FadeOut;
    canvasgrp->blocksRaycasts = !FadeOut;
    const float target = FadeOut ? 0.0f : 1.0f;
    const float rate = FadeOut ? -ratePerSecond : ratePerSecond;
    // Exact comparison: the loop ends only when alpha reads back as the target, 0 or 1. A frame of
    // 0.02 s at 3 per second moves it by 0.06.
    while (canvasgrp && canvasgrp->alpha() != target) {
        canvasgrp->SetAlpha(canvasgrp->alpha() + Time::deltaTime * rate);
        co_await WaitSeconds(kFadeStepSeconds);
    }
}

void UIController::SetPanelChildAnimators(CanvasGroup* Panel, bool enabled) {
    if (Panel == nullptr) return;
    if (auto* children = Panel->GetComponent<SetChildAnimators>()) children->SetChildAnimatorsRuntime(enabled);
}

}  // namespace bw
