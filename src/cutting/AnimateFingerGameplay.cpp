#include "cutting/AnimateFingerGameplay.h"

#include "core/GameController.h"
#include "cutting/KnifeControl.h"

namespace bw {
namespace {

KnifeControl* TheKnife() { return GameController::Instance ? GameController::Instance->Knife.Get() : nullptr; }

}  // namespace

void AnimateFingerGameplay::MoveForward() {
    if (KnifeControl* knife = TheKnife()) knife->MoveForwardTutorial();
}

void AnimateFingerGameplay::MoveBackward() {
    if (KnifeControl* knife = TheKnife()) knife->MoveBackwardTutorial();
}

void AnimateFingerGameplay::RotateKnifeDirection() {
    if (KnifeControl* knife = TheKnife()) knife->SwitchKnifeDirection(!knife->VerticalSlideDirection);
}

}  // namespace bw
