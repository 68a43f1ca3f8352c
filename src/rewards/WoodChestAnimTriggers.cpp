/*
 * Starts two independent routines from one animation event. One lifts the lid 0.7 seconds later;
 * the other plays its sounds 0.3, 0.5 and 1.7 seconds after the event, so the creak comes before
 * the lid moves.
 */
#include "rewards/WoodChestAnimTriggers.h"

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "platform/anim/Animator.h"
#include "rewards/StarChestManager.h"
#include "rewards/StarChestPrefab.h"

namespace bw {
namespace {

constexpr float kCreakSeconds = 0.3f;
constexpr float kMascotSeconds = 0.2f;
constexpr float kRewardSoundSeconds = 1.2f;

}  // namespace

void WoodChestAnimTriggers::TriggerMoveChest() {
    StartRoutine(DelayMoveTrigger(StringConstants::MoveAnimStr, kMoveDelaySeconds));
    StartRoutine(DelayOpenSound());
}

Routine WoodChestAnimTriggers::DelayMoveTrigger(std::string Trigger, float Delay) {
    co_await WaitSeconds(Delay);
    // The chest is looked up after the wait, so the trigger goes to the one held at that moment;
    // if any link is empty, nothing moves.
    GameController* gc = GameController::Instance.Get();
    auto* stars = gc ? dynamic_cast<StarChestManager*>(gc->StarMgr.Get()) : nullptr;
    StarChestPrefab* chest = stars ? stars->StrPrf.Get() : nullptr;
    if (chest && chest->ChestAnim) chest->ChestAnim->SetBool(Trigger, true);
}

Routine WoodChestAnimTriggers::DelayOpenSound() {
    GameController* gc = GameController::Instance.Get();
    if (!gc) co_return;
    // This reference is held across all three waits, so the sounds object has to live until the
    // last of them ends.
    GameSounds& snd = *gc->Snd;
    co_await WaitSeconds(kCreakSeconds);
    snd.PlayOneShot(snd.WoodChestOpenSound);
    co_await WaitSeconds(kMascotSeconds);
    snd.PlayRandomizedOneShot(snd.MascotNormalSounds, nullptr, 1.0f);
    co_await WaitSeconds(kRewardSoundSeconds);
    snd.PlayOneShot(snd.WooshSound);
    snd.PlayOneShot(snd.StarChestRewardSound);
}

}  // namespace bw
