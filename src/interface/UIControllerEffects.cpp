// The interface's effects; the panel operations are in UIController.cpp.
#include <algorithm>

#include "core/GameController.h"
#include "core/MyUtils.h"
#include "interface/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/TableAndLightingThemer.h"

namespace bw {
namespace {

template <class T>
void Switch(const Ref<T>& target, bool on) {
    if (target) target->SetEnabled(on);
}

// Runs `step` with s = SmoothStep01(t) for t from 0 past 1, advancing t by frame time / seconds each frame.
template <class Step>
Routine EaseOver(float seconds, Step step) {
    // t is tested before it grows, so the last step runs with t above 1. With 0.1 s frames over
    // 0.4 s, t is 0.25, 0.5, 0.75, 1 and 1.25. seconds must be above zero.
    for (float t = 0.0f; t <= 1.0f;) {
        t += Time::deltaTime / seconds;
        step(SmoothStep01(t));
        co_await NextFrame();
    }
}

std::shared_ptr<Texture> PictureOf(const Graphic& graphic) {
    if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) return raw->texture;
    if (const auto* image = dynamic_cast<const Image*>(&graphic))
        return image->sprite ? image->sprite->texture : nullptr;
    return nullptr;
}

}  // namespace

void UIController::Start() { StartRoutine(StartUp()); }

Routine UIController::StartUp() {
    SetGameModeAnimators(false);
    co_await WaitSeconds(kStartUpStepSeconds);
    Switch(InitialFadeInAnim, false);
    co_await WaitSeconds(kStartUpStepSeconds);
    // Two seconds in, the palette's scroll views are switched off only if its canvas is disabled;
    // a palette already open keeps them.
    if (PaletteCanvas && !PaletteCanvas->enabled()) {
        Switch(BottomColBtnsSV, false);
        Switch(TopPaletteBtnsSV, false);
    }
}

void UIController::FadeOutAllControls(bool fadeout) {
    PlaneCtrlFaderCR.Stop();
    PlaneCtrlFaderCR = StartRoutine(FadeGameObject(PlaneControls, fadeout));
    JoystickFaderCR.Stop();
    JoystickFaderCR = StartRoutine(FadeGameObjects(JSAndOtherControls, fadeout));
    // Set before the early return, so SetAllowLevelFinish knows whether the controls are showing
    // even if finishing was not allowed at this point.
    controlsShown_ = !fadeout;
    if (!AllowLevelFinish) return;
    ShowEndGameTipOnce();
    FadeOutFinishButton(fadeout);
}

void UIController::SetAllowLevelFinish(bool allowed) {
    // Only the change from not allowed to allowed counts; repeating true does not restart the
    // fade. If the change comes while the controls are faded out, FadeOutAllControls(false) shows
    // the finish control later.
    const bool becameAllowed = allowed && !AllowLevelFinish;
    AllowLevelFinish = allowed;
    if (!becameAllowed || !controlsShown_) return;
    ShowEndGameTipOnce();
    FadeOutFinishButton(false);
}

// The flag is set when the tip is hidden, not when it opens. Until then further calls reach
// OpenStep, which ignores a panel already open.
void UIController::ShowEndGameTipOnce() {
    if (Tut->TipsEnabled && !Tut->Gameplay_EndGame_Shown) Tut->Show_GamePlay_EndGame();
}

Routine UIController::FadeGameObjects(std::vector<Ref<CanvasGroup>> canvasgrps, bool FadeOut) {
    // Each group reaches its target before the next one starts. The vector is taken by value, so
    // the routine keeps its own list across the waits.
    for (const Ref<CanvasGroup>& group : canvasgrps) co_await FadeToward(group, FadeOut, kControlsFadeRatePerSecond);
}

void UIController::FadeOutFinishButton(bool fadeout) {
    Switch(FinishLevelBtnAnim, !fadeout);
    FinishButtonFaderCR.Stop();
    FinishButtonFaderCR = StartRoutine(FadeGameObject(FinishLevelButton, fadeout));
}

void UIController::EnableJoystick(bool enable) {
    if (enable) {
        MyUtils::EnableCG(JoystickCG.Get());
    } else {
        MyUtils::DisableCG(JoystickCG.Get());
    }
    Switch(VirtualJoystickScript, enable);
}

void UIController::SetGameModeAnimators(bool Enable) {
    for (const Ref<Animator>& animator : GameModeAnimators) Switch(animator, Enable);
}

void UIController::ExpandSelectableFromMenu(GameObject* Icon) {
    auto* source = Icon ? dynamic_cast<RectTransform*>(&Icon->transform()) : nullptr;
    auto* safeArea = dynamic_cast<RectTransform*>(CanvasSafeArea.Get());
    if (source == nullptr || safeArea == nullptr) {
        log::Error("Toy icon flight needs an interface icon and the safe area");
        return;
    }
    const Rect from = source->CanvasRect();
    GameObject& copy = *scene().Instantiate(*Icon, safeArea);
    auto& rect = static_cast<RectTransform&>(copy.transform());
    // Centred anchors: the anchor point the copy flies to is the middle of the safe area.
    rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect.pivot = glm::vec2(0.5f);
    rect.sizeDelta = from.size();
    rect.localScale = glm::vec3(1.0f);
    // Offset from the middle of the safe area: an icon centred at (300, 200) with the safe area
    // centred at (500, 400) starts at (-200, -200).
    rect.anchoredPosition = from.center() - safeArea->CanvasRect().center();
    // A copy in flight is only a picture: it takes no taps.
    CanvasGroup* group = copy.GetComponent<CanvasGroup>();
    if (group == nullptr) group = copy.AddComponent<CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;
    // Places the copy right after the top bar among the safe area's children; the index means
    // something only under the same parent, hence the test.
    if (TopBar && TopBar->parent() == safeArea) rect.SetSiblingIndex(TopBar->GetSiblingIndex() + 1);
    StartRoutine(MoveToCenterIcon(&rect, kIconFlightSeconds));
}

Routine UIController::MoveToCenterIcon(Ref<RectTransform> rect, float duration) {
    // Locked until the end of the routine: with kIconFlightSeconds as duration, two moves of 0.4 s
    // and a fade of 0.3 s, so about 1.1 s.
    if (BackToSelectToyBtn) BackToSelectToyBtn->interactable = false;
    const glm::vec2 start = rect ? rect->anchoredPosition : glm::vec2(0.0f);
    // Each step is named before it is awaited: GCC 12 frees captures made inside a co_await twice.
    auto fly = [rect, start](float s) {
        // Zero is the centre, so scaling start by 1 - s closes in on it: from (-200, -200), s =
        // 0.25 gives (-150, -150).
        if (rect) rect->anchoredPosition = start * (1.0f - s);
    };
    co_await EaseOver(duration, fly);
    // The gallery's icons are raw pictures, the toy menu's cards images: either is the toy's picture for
    // the repeat offer.
    Ref<Graphic> image = rect ? rect->GetComponent<Graphic>() : nullptr;
    if (image) CurrentToyIconTex = PictureOf(*image);
    const glm::vec4 color = image ? image->color : glm::vec4(1.0f);
    const glm::vec4 clear(glm::vec3(color), 0.0f);
    auto grow = [rect](float s) {
        // Grows from 1 to 2.93; halfway, at s = 0.5, the scale is 1 + 1.93 * 0.5 = 1.965.
        if (rect) rect->localScale = glm::vec3(1.0f + (kIconGrownScale - 1.0f) * s);
    };
    co_await EaseOver(duration, grow);
    if (SpawnMgrTransform && SpawnMgrTransform->childCount() > 0) {
        // The toy appears before the icon begins to fade, and the probe is recalculated after this
        // so that the toy is there to be taken in.
        SpawnMgrTransform->GetChild(0)->gameObject().SetActive(true);
    }
    if (Themer) Themer->RecalculateRProbe();
    auto fade = [image, color, clear](float s) {
        if (image) image->color = glm::mix(color, clear, s);
    };
    co_await EaseOver(kIconFadeSeconds, fade);
    if (Spwn->IsPaintingObject) Spwn->CameraPaintingMode(true);
    if (rect) scene().Destroy(&rect->gameObject());
    if (BackToSelectToyBtn) BackToSelectToyBtn->interactable = true;
}

void UIController::SetToyRenderersForSmoothUI(bool Show) {
    // Stops a pending hide first; otherwise a menu closed within the second would have its toy
    // hidden after it was shown again.
    HideToyRenderersCR.Stop();
    if (SpawnMgrTransform && SpawnMgrTransform->childCount() > 0) {
        HideToyRenderersCR = StartRoutine(SetCurrentToyRenderersForSmoothUI(Show));
    }
}

Routine UIController::SetCurrentToyRenderersForSmoothUI(bool Show) {
    if (!Show) co_await WaitSeconds(kHideToyRenderersSeconds);
    if (!SpawnMgrTransform) co_return;
    const GameObject& spawner = SpawnMgrTransform->gameObject();
    for (MeshRenderer* renderer : spawner.GetComponentsInChildren<MeshRenderer>(true)) renderer->SetEnabled(Show);
    for (BillboardRenderer* renderer : spawner.GetComponentsInChildren<BillboardRenderer>(true)) {
        renderer->SetEnabled(Show);
    }
}

void UIController::WaitThenActivatePlayAfterPaintBtn() {
    // Without the stop, the routine of an earlier call would unlock the button before this call's
    // second is over.
    PlayAfterPaintButtonCR.Stop();
    PlayAfterPaintButtonCR = StartRoutine(WaitThenActivateButton(PlayAfterPaintBtn));
}

Routine UIController::WaitThenActivateButton(Ref<Button> btn) {
    if (btn) btn->interactable = false;
    co_await WaitSeconds(kPlayAfterPaintLockSeconds);
    if (btn) btn->interactable = true;
}

void UIController::ListLinks(LinkCheck& check) const {
    // Both links are dereferenced without a test, Spwn at the end of the icon's flight and Tut in
    // ShowEndGameTipOnce.
    check.Need(Spwn, "UIController", "Spwn");
    check.Need(Tut, "UIController", "Tut");
}

}  // namespace bw
