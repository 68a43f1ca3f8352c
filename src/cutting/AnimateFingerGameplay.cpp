#include "cutting/AnimateFingerGameplay.h"

#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"

namespace bw {
namespace {

// The finger shows the knife's moves only on the knife of a level being played.
KnifeControl* TheKnife() {
    if (GameController::gameState != GameState::GAME || !SpawnManager::Instance) return nullptr;
    KnifeControl* knife = SpawnManager::Instance->Knife.Get();
    return knife != nullptr && knife->gameObject().activeInHierarchy() ? knife : nullptr;
}

}  // namespace

void AnimateFingerGameplay::MoveForward() {
    if (KnifeControl* knife = TheKnife()) knife->MoveForwardTutorial();
}

void AnimateFingerGameplay::MoveBackward() {
    if (KnifeControl* knife = TheKnife()) knife->MoveBackwardTutorial();
}

// Like the tutorial's moves, the shown switch leaves the tips alone: only the player's own switch closes
// the switch tip.
void AnimateFingerGameplay::RotateKnifeDirection() {
    KnifeControl* knife = TheKnife();
    if (knife == nullptr) return;
    const bool armed = knife->TutorialSwitchTrigger;
    knife->TutorialSwitchTrigger = false;
    knife->SwitchKnifeDirection(!knife->VerticalSlideDirection);
    knife->TutorialSwitchTrigger = armed;
}

}  // namespace bw
