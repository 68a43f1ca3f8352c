#include "cutting/AnimateFingerGameplay.h"

#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"

namespace bw {
namespace {

KnifeControl* TheKnife() { return SpawnManager::Instance ? SpawnManager::Instance->Knife.Get() : nullptr; }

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
