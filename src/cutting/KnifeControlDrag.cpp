// The knife following the finger, and the flat knife scraping soap cells loose.
#include <limits>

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
// The sideways gain of the upright knife is per frame of the design's 60; scaled by the frame's share of
// that, so the same finger motion moves the knife as far at any frame rate.
constexpr float kDesignFrameRate = 60.0f;
// The knife's centre keeps this share of the screen clear of every edge.
constexpr float kViewMargin = 0.1f;
constexpr float kScreenGain_H = 50.0f;
constexpr float kDepthGain_H = 4.0f;
// The flat knife is pulled back while the finger climbs faster than this share of the screen a second: a rate,
// so that the same stroke sweeps at any frame rate, and slow enough for a person's stroke.
constexpr float kPullBackScreensPerSecond_H = 0.05f;

glm::vec2 ScreenSize() { return glm::vec2(Application::screenSize); }

// How far the point lies outside the view's inner rectangle, in pixels (0 inside it); behind the camera
// counts as far out.
float OutOfView(const Camera& cam, const glm::vec3& world) {
    const glm::vec3 s = cam.WorldToScreenPoint(world);
    if (s.z <= 0.0f) return std::numeric_limits<float>::max();
    const glm::vec2 margin = ScreenSize() * kViewMargin;
    const glm::vec2 p(s);
    const glm::vec2 outside =
        glm::max(margin - p, glm::vec2(0.0f)) + glm::max(p - (ScreenSize() - margin), glm::vec2(0.0f));
    return glm::length(outside);
}

}  // namespace

glm::vec3 KnifeControl::KeptInView(const glm::vec3& from, const glm::vec3& to) const {
    const Camera* cam = GC ? GC->GameMainCamera.Get() : nullptr;
    if (cam == nullptr) return to;
    // A move may end in the view or nearer to it than it started (a knife put outside by a new layer's
    // height comes back); along the edge it reached, whichever part of the move does that is kept.
    const float start = OutOfView(*cam, from);
    for (const glm::vec3& move : {to, glm::vec3(to.x, to.y, from.z), glm::vec3(from.x, to.y, to.z)}) {
        const float end = OutOfView(*cam, move);
        if (end == 0.0f || end < start) return move;
    }
    return {from.x, to.y, from.z};
}

void KnifeControl::VerticalDrag() {
    const float dy = (slideReleasedPos.y - slidePressedPos.y) * moveSpeedCoefY_V / ScreenSize().y;
    const float dx = (slideReleasedPos.x - slidePressedPos.x) * moveSpeedCoefX_V / ScreenSize().x;
    // Small upward motion is ignored, so that a wobbling finger does not lift the blade.
    if (dy > 0.0f && dy < kIgnoredUpwardDrag_V) return;
    const glm::vec3 from = transform().position();
    glm::vec3 to = from;
    to.y = glm::clamp(glm::mix(from.y, from.y + dy, kDragFollow), lowestY_V, kMaxHeight_V);
    to += transform().right() * (dx * kSidewaysPerFrame_V / kDesignFrameRate);
    transform().SetPosition(KeptInView(from, to));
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
        transform().SetPosition(KeptInView(transform().position(), {w.x, targetY_HorizontalMode, w.z}));
    }
    const float climb = (slideReleasedPos.y - slidePressedPos.y) / ScreenSize().y;
    goingBack = Time::deltaTime > 0.0f && climb > kPullBackScreensPerSecond_H * Time::deltaTime;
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
        if (GC) GC->UpdateCurrentScoreText();
    }
}

}  // namespace bw
