/*
 * Times the chest's stay on screen and its removal. AnimateChest waits out the showing, fires the
 * close trigger and leaves that animation 0.75 seconds, so the card view ends and the object is
 * destroyed 6.75 seconds after the start.
 */
#include "rewards/StarChestPrefab.h"

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bw {

Routine StarChestPrefab::AnimateChest(SpritePtr /*AwObj*/) {
    co_await WaitSeconds(kShownSeconds);
    if (ChestParentAnim) ChestParentAnim->SetTrigger(StringConstants::CloseAnimStr);
    co_await WaitSeconds(kClosingSeconds);
    if (GameController* gc = GameController::Instance.Get()) gc->SetCardGameRenderMode(false);
    if (GameObject* top = TopParentObject.Get()) scene().Destroy(top);
}

void StarChestPrefab::AnimTrigger() {
    if (ChestAnim) ChestAnim->SetTrigger(StringConstants::MoveAnimStr);
}

}  // namespace bw
