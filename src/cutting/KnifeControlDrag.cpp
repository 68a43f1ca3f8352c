// The knife following the finger, and the flat knife scraping soap cells loose.
#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/ScreenPoints.h"
#include "cutting/SpawnManager.h"
#include "platform/core/Application.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

constexpr float kSidewaysPerFrame_V = 40.0f;
constexpr float kScreenGain_H = 50.0f;
constexpr float kDepthGain_H = 4.0f;
constexpr float kPullBackThreshold_H = 0.1f;

glm::vec2 ScreenSize() { return glm::vec2(Application::screenSize); }

}  // namespace

void KnifeControl::VerticalDrag() {
    const float dy = (slideReleasedPos.y - slidePressedPos.y) * moveSpeedCoefY_V / ScreenSize().y;
    const float dx = (slideReleasedPos.x - slidePressedPos.x) * moveSpeedCoefX_V / ScreenSize().x;
    // Small upward motion is ignored, so that a wobbling finger does not lift the blade.
    if (dy > 0.0f && dy < kIgnoredUpwardDrag_V) return;
    glm::vec3 p = transform().position();
    p.y = glm::clamp(glm::mix(p.y, p.y + dy, kDragFollow), lowestY_V, kMaxHeight_V);
    transform().SetPosition(p);
    transform().Translate(transform().right() * (dx * Time::deltaTime * kSidewaysPerFrame_V));
}

void KnifeControl::HorizontalDrag() {
    const float dx = (slideReleasedPos.x - slidePressedPos.x) * moveSpeedCoefX_H / ScreenSize().x;
    const float dz = (slideReleasedPos.y - slidePressedPos.y) * moveSpeedCoefZ_H / ScreenSize().y;
    const Camera* cam = GC ? GC->GameMainCamera.Get() : nullptr;
    if (cam != nullptr) {
        const glm::vec3 s = cam->WorldToScreenPoint(transform().position());
        const glm::vec3 moved{glm::mix(s.x, s.x + kScreenGain_H * dx, kDragFollow), s.y,
                              glm::mix(s.z, s.z + kDepthGain_H * dz, kDragFollow)};
        const glm::vec3 w = ScreenToWorldPoint(*cam, moved);
        transform().SetPosition({w.x, targetY_HorizontalMode, w.z});
    }
    goingBack = dz > kPullBackThreshold_H;
    TurnTowards(goingBack ? returningAngles_H : initialAngles_H, Time::deltaTime / rotationScalingFactor);
    if (additionnalCollider) {
        const bool soap = SpwnMgr && SpwnMgr->CurrentMode == GameModes::Soap;
        additionnalCollider->SetActive(goingBack && soap);
    }
}

void KnifeControl::ScrapeSoap() {
    if (VerticalSlideDirection || !box) return;
    const glm::vec3 centre = transform().position() + knifeCorrection;
    for (Collider* collider : Physics::OverlapBox(centre, box->size * 0.5f, transform().localRotation)) {
        Rigidbody* body = collider->attachedRigidbody();
        if (body == nullptr || body == rbd.Get() || !body->isKinematic) continue;
        if (soundsManager) soundsManager->PlaySoapSound();
        body->isKinematic = false;
        body->collisionDetectionMode = CollisionDetectionMode::Discrete;
        if (SpwnMgr) SpwnMgr->CheckStar();
        GameController::CURRENTSCORE += 1;
        if (GC) {
            GC->UpdateCurrentScoreText();
            GC->UpdateGameLevelProgressFillerBar(0.0f);
        }
    }
}

}  // namespace bw
