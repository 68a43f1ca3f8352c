/*
 * Detects when the camera has a clear view of a star, then flies the star to the camera and counts
 * it. CastRayToCheckVisibility starts FoundStar_LookAtCam, which starts FoundStar_Next, so turning
 * and flying run side by side. The knife and the controls are off from the sighting until the
 * collect animation has had its time.
 */
#include "rewards/CollectableStar.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace bw {

void CollectableStar::CastRayToCheckVisibility() {
    GameController* gc = GameController::Instance.Get();
    // found_ keeps later checks from starting the collection a second time.
    if (found_ || !gc || !gc->GameMainCamera) return;
    const glm::vec3 eye = gc->GameMainCamera->transform().position();
    hitInfo = Physics::Raycast(eye, transform().position() - eye, kRayLength, layermask);
    // The ray reports what it meets first, so a piece of the toy in front of the star ends the
    // check here.
    if (!hitInfo || !hitInfo->collider || hitInfo->collider->gameObject().layer != kStarsLayer) return;
    found_ = true;
    // Seen is kept: the star leaves its piece, which may fall away or go with the level.
    transform().SetParent(nullptr, true);
    gc->RestingKnife->SetKnifeEnabled(false);
    StartRoutine(FoundStar_LookAtCam());
    gc->UI->FadeOutAllControls(true);
}

Routine CollectableStar::FoundStar_LookAtCam() {
    StartRoutine(FoundStar_Next());
    GameController& gc = *GameController::Instance;
    gc.Snd->PlayOneShot(gc.Snd->ItemPickup);
    gc.Snd->PlayOneShot(gc.Snd->StarPickup);
    const Ref<Camera> camera = gc.GameMainCamera;
    for (float elapsed = 0.0f; elapsed < kTurnSeconds && camera; elapsed += Time::deltaTime) {
        const glm::vec3 toCamera = camera->transform().position() - transform().position();
        // Normalising a near-zero vector would give an unusable direction, so the turn pauses for
        // that frame.
        if (glm::dot(toCamera, toCamera) > 1e-8f) {
            const glm::quat facing = glm::quatLookAtLH(glm::normalize(toCamera), glm::vec3(0.0f, 1.0f, 0.0f));
            // The share applies to the current rotation, not the starting one: after 1 second it
            // is 0.5 of what remains, in each frame.
            transform().SetRotation(glm::slerp(transform().rotation(), facing, std::min(elapsed * kTurnRate, 1.0f)));
        }
        co_await NextFrame();
    }
}

Routine CollectableStar::FoundStar_Next() {
    GameController& gc = *GameController::Instance;
    const Transform& camera = gc.GameMainCamera->transform();
    // Computed once, so the star does not follow a camera that moves during the flight.
    const glm::vec3 target = camera.localPosition + camera.forward() * kInFrontOfCamera;
    for (float t = Time::deltaTime; t <= 1.0f; t += Time::deltaTime) {
        const glm::vec3 current = transform().position();
        // Each frame covers a share of the distance still left, half of it at t = 0.5, so the star
        // arrives softly.
        transform().SetPosition(current + (target - current) * std::clamp(SmoothStep01(t), 0.0f, 1.0f));
        co_await NextFrame();
    }
    // Without an animator the waits and the counting still run.
    if (Anim) Anim->SetTrigger(StringConstants::CollectAnimStr);
    co_await WaitSeconds(kCollectSeconds);
    gc.Snd->PlayOneShot(gc.Snd->StarPickup_Part2);
    gc.RestingKnife->SetKnifeEnabled(true);
    gc.UI->FadeOutAllControls(false);
    gc.RestingKnife->RestorePosition();
    co_await WaitSeconds(kKnifeBackSeconds);
    // The total is capped, so a star found at kMaxStars changes nothing; the displays below read
    // the new value.
    GameController::CURRENTSTARS = std::min(GameController::CURRENTSTARS + 1, GameController::kMaxStars);
    gc.UpdateStarsTextAndBar();
    gc.StarMgr->UpdateStarManagerUI(GameController::CURRENTSTARS);
    co_await WaitSeconds(kCountedSeconds);
    // Comes last because this routine runs on the star it destroys.
    scene().Destroy(&gameObject());
}

}  // namespace bw
