#pragma once
#include <vector>

#include "core/links/Link.h"
#include "core/links/Panels.h"
#include "core/links/Spawner.h"
#include "core/links/Tutorial.h"
#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Animator;
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
class TableAndLightingThemer;

// Owns the interface's panels: every screen is a canvas group with an animator on the same object, shown and
// hidden only through these operations. Also the interface's effects: in-level controls fading while the
// knife is dragged, the finish control, the joystick, the toy icon flying to the centre, hiding the toy's
// renderers behind menus and the game-mode animators.
class UIController : public Component, public Panels, public HasLinks {
public:
    // Resets the panel's animator to its opening state and shows the panel.
    void OpenNormalPanel(CanvasGroup* Panel) override;
    // As OpenNormalPanel, taking input only after MyUtils::kDelayedInteractSeconds.
    void OpenDelayedInteractionPanel(CanvasGroup* Panel);
    // Plays the close animation and hides the panel kCloseSeconds later.
    void CloseNormalPanel(CanvasGroup* Panel) override;
    // Leaves the panel visible at kSemiTransAlpha, ignoring input.
    void SemiTransDisablePanel(CanvasGroup* Panel) override;
    Routine ClosePanelCR(Ref<Animator> anim, Ref<CanvasGroup> obj, bool SemiTrans);

    // Fades one group on the plane-controls channel, replacing a fade running there.
    void FadeInCanvasGroup(CanvasGroup* CanGrp);
    void FadeOutCanvasGroup(CanvasGroup* CanGrp);
    Routine FadeGameObject(Ref<CanvasGroup> canvasgrp, bool FadeOut);

    // A panel's child animators play only while it shows; a panel without them is left alone.
    void SetPanelChildAnimators(CanvasGroup* Panel, bool enabled) override;

    // In-level controls: the plane controls, then the joystick and the other controls one after another,
    // and the finish control only while the level may be finished.
    void FadeOutAllControls(bool fadeout) override;
    void SetAllowLevelFinish(bool allowed) override;
    void FadeOutFinishButton(bool fadeout);
    Routine FadeGameObjects(std::vector<Ref<CanvasGroup>> canvasgrps, bool FadeOut);
    void EnableJoystick(bool enable);
    void SetGameModeAnimators(bool Enable);
    // Flies a copy of the tapped toy icon to the centre of the screen, grows and fades it while the toy
    // appears behind it.
    void ExpandSelectableFromMenu(GameObject* Icon);
    Routine MoveToCenterIcon(Ref<RectTransform> rect, float duration);
    // Hiding waits kHideToyRenderersSeconds; showing is at once and cancels a pending hide.
    void SetToyRenderersForSmoothUI(bool Show);
    Routine SetCurrentToyRenderersForSmoothUI(bool Show);
    void WaitThenActivatePlayAfterPaintBtn();
    Routine WaitThenActivateButton(Ref<Button> btn);

    RoutineHandle PlaneCtrlFaderCR, JoystickFaderCR, FinishButtonFaderCR, PlayAfterPaintButtonCR, HideToyRenderersCR;

    // Has the reflection probe take in the toy once it appears.
    Ref<TableAndLightingThemer> Themer;
    // The spawned toy is a child of the spawn manager's object.
    Link<Spawner> Spwn;
    Link<Tutorial> Tut;
    // The joystick's own component, switched with the joystick.
    Ref<Component> VirtualJoystickScript;
    Ref<CanvasGroup> JoystickCG, PlaneControls, FinishLevelButton;
    std::vector<Ref<CanvasGroup>> JSAndOtherControls;
    Ref<Animator> FinishLevelBtnAnim, InitialFadeInAnim;
    std::vector<Ref<Animator>> GameModeAnimators;
    Ref<Transform> CanvasSafeArea, TopBar;
    Ref<CanvasGroup> DAILYTASKS, LOCKEDPALETTE, LOCKEDTOY, LOCKEDKNIFE, LOCKEDENV, LOCKEDPLATFORM, DELETETOY,
        DAILYCARDSPANEL;
    Ref<Button> PlayAfterPaintBtn, BackToSelectToyBtn;
    Ref<ScrollRect> TopPaletteBtnsSV, BottomColBtnsSV;
    Ref<Canvas> PaletteCanvas;

    Ref<Transform> SpawnMgrTransform;

    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kSemiTransAlpha = 0.3f;
    static constexpr float kFadeRatePerSecond = 3.0f;
    static constexpr float kControlsFadeRatePerSecond = 9.0f;
    static constexpr float kFadeStepSeconds = 0.01f;
    static constexpr float kStartUpStepSeconds = 1.0f;
    static constexpr float kIconFlightSeconds = 0.4f;
    static constexpr float kIconGrownScale = 2.93f;
    static constexpr float kIconFadeSeconds = 0.3f;
    static constexpr float kHideToyRenderersSeconds = 1.0f;
    static constexpr float kPlayAfterPaintLockSeconds = 1.0f;

    void ListLinks(LinkCheck& check) const override;

protected:
    void Start() override;

private:
    void OpenPanel(CanvasGroup* Panel);
    Routine FadeToward(Ref<CanvasGroup> canvasgrp, bool FadeOut, float ratePerSecond);
    Routine StartUp();
    void ShowEndGameTipOnce();

    bool controlsShown_ = true;  // the in-level controls are faded in (the knife is not being dragged)
};

}  // namespace bw
