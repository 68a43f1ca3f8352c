#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Animator;
class CanvasGroup;
class GameObject;
class Texture;

// Owns the interface's panels: every screen is a canvas group with an animator on the same object, shown and
// hidden only through these operations.
class UIController : public Component {
public:
    // Resets the panel's animator to its opening state and shows the panel.
    void OpenNormalPanel(CanvasGroup* Panel);
    // As OpenNormalPanel, taking input only after MyUtils::kDelayedInteractSeconds.
    void OpenDelayedInteractionPanel(CanvasGroup* Panel);
    // Plays the close animation and hides the panel kCloseSeconds later.
    void CloseNormalPanel(CanvasGroup* Panel);
    // Leaves the panel visible at kSemiTransAlpha, ignoring input.
    void SemiTransDisablePanel(CanvasGroup* Panel);
    Routine ClosePanelCR(Ref<Animator> anim, Ref<CanvasGroup> obj, bool SemiTrans);

    // Fades one group on the plane-controls channel, replacing a fade running there.
    void FadeInCanvasGroup(CanvasGroup* CanGrp);
    void FadeOutCanvasGroup(CanvasGroup* CanGrp);
    Routine FadeGameObject(Ref<CanvasGroup> canvasgrp, bool FadeOut);

    // Shows or hides the joystick and lets it take touches.
    void EnableJoystick(bool enable);
    // Fades the in-level controls out while the knife is dragged (true) and back in (false).
    void FadeOutAllControls(bool FadeOut);

    // Switches off the canvas and its ray caster of `go` after kCloseCanvasSeconds.
    void CloseCanvasDelayed(GameObject* go);

    RoutineHandle PlaneCtrlFaderCR;

    Ref<CanvasGroup> DAILYTASKS;

    Ref<Transform> SpawnMgrTransform;
    // In-level controls: the joystick's group, the level-finish button and the group of every control that
    // fades while the knife is dragged.
    Ref<CanvasGroup> JoystickCG, FinishLevelButton, InLevelControlsCG;
    std::shared_ptr<Texture> CurrentToyIconTex;
    bool AllowLevelFinish = false;

    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kSemiTransAlpha = 0.3f;
    static constexpr float kFadeRatePerSecond = 3.0f;
    static constexpr float kFadeStepSeconds = 0.01f;
    static constexpr float kCloseCanvasSeconds = 0.8f;

protected:
    // Shows the level-finish button once the level allows finishing.
    void Update() override;

private:
    void OpenPanel(CanvasGroup* Panel);
    Routine CloseCanvasDelayedCR(Ref<GameObject> go);
};

}  // namespace bw
