#include "interface/UIController.h"

#include "core/GameController.h"
#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"

namespace bw {
namespace {

Animator* PanelAnimator(CanvasGroup* Panel) {
    Animator* anim = Panel->GetComponent<Animator>();
    if (anim == nullptr) log::Error("Panel " + Panel->gameObject().name + " has no animator");
    return anim;
}

}  // namespace

void UIController::OpenPanel(CanvasGroup* Panel) {
    if (Animator* anim = PanelAnimator(Panel)) {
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
    if (anim) anim->SetTrigger(StringConstants::CloseAnimStr);
    co_await WaitSeconds(kCloseSeconds);
    if (anim) {
        anim->ResetTrigger(StringConstants::CloseAnimStr);
        anim->SetEnabled(false);
    }
    MyUtils::DisableCG(obj.Get());
}

void UIController::FadeInCanvasGroup(CanvasGroup* CanGrp) {
    PlaneCtrlFaderCR.Stop();
    PlaneCtrlFaderCR = StartRoutine(FadeGameObject(CanGrp, false));
}

void UIController::FadeOutCanvasGroup(CanvasGroup* CanGrp) {
    PlaneCtrlFaderCR.Stop();
    PlaneCtrlFaderCR = StartRoutine(FadeGameObject(CanGrp, true));
}

Routine UIController::FadeGameObject(Ref<CanvasGroup> canvasgrp, bool FadeOut) {
    if (!canvasgrp) co_return;
    canvasgrp->interactable = !FadeOut;
    canvasgrp->blocksRaycasts = !FadeOut;
    const float target = FadeOut ? 0.0f : 1.0f;
    const float rate = FadeOut ? -kFadeRatePerSecond : kFadeRatePerSecond;
    while (canvasgrp && canvasgrp->alpha() != target) {
        canvasgrp->SetAlpha(canvasgrp->alpha() + Time::deltaTime * rate);
        co_await WaitSeconds(kFadeStepSeconds);
    }
}

void UIController::EnableJoystick(bool enable) {
    if (enable) {
        MyUtils::EnableCG(JoystickCG.Get());
    } else {
        MyUtils::DisableCG(JoystickCG.Get());
    }
}

void UIController::FadeOutAllControls(bool FadeOut) {
    if (!InLevelControlsCG) return;
    if (FadeOut) {
        FadeOutCanvasGroup(InLevelControlsCG.Get());
    } else {
        FadeInCanvasGroup(InLevelControlsCG.Get());
    }
}

void UIController::Update() {
    CanvasGroup* finish = FinishLevelButton.Get();
    if (!AllowLevelFinish || finish == nullptr || finish->interactable) return;
    if (GameController::gameState == GameState::GAME) OpenNormalPanel(finish);
}

void UIController::CloseCanvasDelayed(GameObject* go) {
    if (go != nullptr) StartRoutine(CloseCanvasDelayedCR(go));
}

Routine UIController::CloseCanvasDelayedCR(Ref<GameObject> go) {
    co_await WaitSeconds(kCloseCanvasSeconds);
    if (!go) co_return;
    if (auto* canvas = go->GetComponent<Canvas>()) canvas->SetEnabled(false);
    if (auto* raycaster = go->GetComponent<GraphicRaycaster>()) raycaster->SetEnabled(false);
}

}  // namespace bw
