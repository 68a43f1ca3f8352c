// Direction switch, the move buttons' steps and their limits, and the angles already cut.
#include <cmath>

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "cutting/JoystickCamera.h"
#include "cutting/KnifeControl.h"
#include "cutting/ProjectorLineAnimator.h"
#include "cutting/SpawnManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace bw {
namespace {

constexpr float kSwitchCameraDelay = 0.5f;

// The limit rule shared by both directions: a step further out on the side where the knife is already past
// the limit is refused (outward: the knife's offset towards the step's side); back within two steps of the
// centre the other side's flag is released. Judged by side, not by distance alone, so that a knife that
// crossed the limit on one side can always come back and never runs off on that side.
bool StepAllowed(float outward, float distance, float limit, float spacing, bool& thisSide, bool& otherSide) {
    if (outward > limit) {
        thisSide = true;
        return false;
    }
    if (distance < 2.0f * spacing) otherSide = false;
    return true;
}

}  // namespace

void KnifeControl::SwitchKnifeDirection(bool isVerticalDir) {
    if (TutorialSwitchTrigger && Tut->TipsEnabled && !Tut->Gameplay_Switch_Shown) Tut->Hide_GamePlay_Switch();
    VerticalSlideDirection = isVerticalDir;
    SmoothMoveCR.Stop();
    JoystickCamera* cam = SpawnManager::OrbitCamera();
    if (cam != nullptr && !cam->Knife) cam->Knife = this;
    GlideTo(RestPoint(), kGlideSeconds);
    TurnTo(isVerticalDir ? initialAngles_V : initialAngles_H, kRotateSeconds);
    if (SpwnMgr && SpwnMgr->MvBtnSetAnim && SpwnMgr->MvBtnSetAnim->gameObject().activeInHierarchy()) {
        Animator& anim = *SpwnMgr->MvBtnSetAnim;
        anim.Rebind();
        anim.Play(isVerticalDir ? StringConstants::SwitchVAnimStr : StringConstants::SwitchHAnimStr);
    }
    SelectedPlaneNumber = 0;
    StartRoutine(UpdateCameraAfterSwitch());
}

Routine KnifeControl::UpdateCameraAfterSwitch() {
    co_await WaitSeconds(kSwitchCameraDelay);
    if (JoystickCamera* cam = SpawnManager::OrbitCamera()) cam->UpdateCameraShort();
}

// The buttons are pressed over the knife's area: the release of that press must not send the knife gliding
// back over its step.
void KnifeControl::MoveForward() {
    CloseMoveTip();
    if (MoveForwardTutorial()) BlockPointerReleaseCode();
}

void KnifeControl::MoveBackward() {
    CloseMoveTip();
    if (MoveBackwardTutorial()) BlockPointerReleaseCode();
}

void KnifeControl::CloseMoveTip() {
    if (!Tut->TipsEnabled) return;
    if (VerticalSlideDirection && !Tut->Gameplay_V_Shown) Tut->Hide_GamePlay_V();
    if (!VerticalSlideDirection && !Tut->Gameplay_H_Shown) Tut->Hide_GamePlay_H();
}

void KnifeControl::ListLinks(LinkCheck& check) const { check.Need(Tut, "KnifeControl", "Tut"); }

bool KnifeControl::MoveForwardTutorial() { return VerticalSlideDirection ? ShiftSideways(true) : ShiftHeight(true); }

bool KnifeControl::MoveBackwardTutorial() { return VerticalSlideDirection ? ShiftSideways(false) : ShiftHeight(false); }

glm::vec3 KnifeControl::ForwardStep() const {
    // The flat blade's forward axis points down: its forward step is upward.
    return transform().forward() * (VerticalSlideDirection ? Z_Spacing_VerticalMode : -Z_Spacing_VerticalMode);
}

bool KnifeControl::ShiftSideways(bool right) {
    // From the rest point of the plane in use, not from where the blade is: pressed while the blade is still
    // on its way back up from a cut, the step left it low in the toy, where no swipe could start a cut.
    const glm::vec3 p = CurrentSidewaysPosition_V;
    const glm::vec3 flat{p.x, 0.0f, p.z};
    const float d = glm::length(flat);
    const float rightward = glm::dot(flat, transform().forward());
    const bool allowed = right ? StepAllowed(rightward, d, Max_Offset_Z_V, Z_Spacing_VerticalMode,
                                             Reached_Right_Limit_V, Reached_Left_Limit_V)
                               : StepAllowed(-rightward, d, Max_Offset_Z_V, Z_Spacing_VerticalMode,
                                             Reached_Left_Limit_V, Reached_Right_Limit_V);
    if (!allowed) return false;
    const glm::vec3 step = right ? ForwardStep() : -ForwardStep();
    const glm::vec3 target{p.x + step.x, initialPosition_V.y, p.z + step.z};
    GlideTo(target, kStepSeconds);
    CurrentSidewaysPosition_V = target;
    AfterShift(right ? 1 : -1);
    return true;
}

bool KnifeControl::ShiftHeight(bool up) {
    const glm::vec3 p = transform().position();
    const float d = std::abs(p.y);
    const bool allowed =
        up ? StepAllowed(p.y, d, kHeightLimit_H, Z_Spacing_VerticalMode, Reached_Up_Limit_H, Reached_Down_Limit_H)
           : StepAllowed(-p.y, d, kHeightLimit_H, Z_Spacing_VerticalMode, Reached_Down_Limit_H, Reached_Up_Limit_H);
    if (!allowed) return false;
    const glm::vec3 target = up ? p + ForwardStep() : p - ForwardStep();
    initialPosition_H.y = target.y;
    if (!VerticalSlideDirection) targetY_HorizontalMode = target.y;
    GlideTo(target, kStepSeconds);
    AfterShift(up ? 1 : -1);
    return true;
}

void KnifeControl::AfterShift(int planeStep) {
    if (ProjLine) ProjLine->AvoidCrossSectionStretchedLines(false);
    SelectedPlaneNumber += planeStep;
    const bool glass = SpwnMgr && SpwnMgr->CurrentMode == GameModes::GlassCeramic;
    if (IsSoftBody || glass) Sliced_This_Plane = IsAlreadyCutAtAngle();
}

int KnifeControl::FoldAngle(float yawDegrees, int neighbourhood) {
    float wrapped = std::fmod(yawDegrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // nearbyint rounds halves to the even degree in the default rounding mode.
    const int a = static_cast<int>(std::nearbyint(wrapped));
    return (a > neighbourhood && a < 360 - neighbourhood) ? a : 0;
}

int KnifeControl::FoldedCameraYaw() const {
    const JoystickCamera* cam = SpawnManager::OrbitCamera();
    const float yaw = cam != nullptr && cam->CamTransform ? cam->CamTransform->localEulerAngles().y : 0.0f;
    return FoldAngle(yaw, AngleNeighbourhood);
}

bool KnifeControl::IsAlreadyCutAtAngle() {
    const int yaw = FoldedCameraYaw();
    for (const auto& [angle, plane] : AlreadCutAngles_V) {
        if (plane == SelectedPlaneNumber && std::abs(angle - yaw) <= AngleNeighbourhood) return true;
    }
    if (ProjLine) ProjLine->AvoidCrossSectionStretchedLines(false);
    return false;
}

}  // namespace bw
