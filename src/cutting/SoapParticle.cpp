#include "cutting/SoapParticle.h"

#include <algorithm>

#include "core/GameController.h"
#include "cutting/SoapCutter.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace bw {

void SoapParticle::Awake() {
    Soap = SoapCutter::Instance;
    GC = GameController::Instance;
}

Rigidbody* SoapParticle::Body() {
    // A copy of a cell starts with the original's reference: look again when it names another object's body.
    if (!body_ || &body_->gameObject() != &gameObject()) body_ = GetComponent<Rigidbody>();
    return body_.Get();
}

void SoapParticle::OnTriggerEnter(Collider& other) {
    if (other.gameObject().layer != kCounterLayer) return;
    countedThisPass_ = false;
    PassCounter();
}

void SoapParticle::OnTriggerStay(Collider& other) {
    if (other.gameObject().layer == kCounterLayer) PassCounter();
}

void SoapParticle::PassCounter() {
    if (countedThisPass_) return;
    const Rigidbody* body = Body();
    if (body && body->isKinematic) return;
    countedThisPass_ = everCounted_ = true;
    if (Soap) Soap->CountCellGone(true, Layer);
}

// A landed cell at rest freezes at once. A cell knocked loose that comes to rest on the toy would hold its
// layer open for ever, however the knife sweeps: after a moment at rest it slides off, outwards from the
// toy's middle.
void SoapParticle::Update() {
    constexpr float kNudgeSpeed = 2.5f;
    constexpr float kNudgeLift = 1.5f;
    Rigidbody* body = Body();
    if (!body || body->isKinematic) return;
    const bool resting = glm::length(body->velocity()) < kRestingSpeed;
    restingSeconds_ = resting ? restingSeconds_ + Time::deltaTime : 0.0f;
    if (HasHitPlatform) {
        if (restingSeconds_ >= kFreezeAtRestSeconds) Freeze();
        return;
    }
    if (everCounted_ || !Soap || restingSeconds_ < kNudgeAfterRestSeconds) return;
    restingSeconds_ = 0.0f;
    glm::vec3 out = transform().position() - Soap->transform().position();
    out.y = 0.0f;
    out = glm::dot(out, out) > 1e-8f ? glm::normalize(out) : glm::vec3(1.0f, 0.0f, 0.0f);
    body->SetVelocity(out * kNudgeSpeed + glm::vec3(0.0f, kNudgeLift, 0.0f));
}

void SoapParticle::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject && collision.gameObject->layer == kTableLayer) LandOnTable();
}

void SoapParticle::LandOnTable() {
    // A cell that reached the table past the counter (too fast for it, or beside it) still counts once, or
    // its layer could never end.
    if (!HasHitPlatform && !everCounted_) PassCounter();
    if (!HasHitPlatform) {
        HasHitPlatform = true;
        StartRoutine(OptimiseAfterLanding());
        if (Src) Src->Play();
        SndPlayedOnce = true;
    }
    SwapToSimpleMesh();
    if (Soap && Soap->hitParticlesParent) transform().SetParent(Soap->hitParticlesParent.Get(), true);
}

void SoapParticle::SwapToSimpleMesh() {
    if (!Soap) return;
    const auto& indices = Soap->OptimizeIndices;
    if (std::find(indices.begin(), indices.end(), transform().GetSiblingIndex()) == indices.end()) return;
    const MeshPtr& simple = Soap->DoubleSize ? Soap->OptimizedParticleMesh_B : Soap->OptimizedParticleMesh;
    auto* renderer = GetComponent<MeshRenderer>();
    if (simple && renderer) renderer->mesh = simple;
}

Routine SoapParticle::OptimiseAfterLanding() {
    co_await WaitSeconds{Random::Range(kOptimiseDelayMin, kOptimiseDelayMax)};
    Freeze();
}

void SoapParticle::Freeze() {
    if (Rigidbody* body = Body()) {
        body->collisionDetectionMode = CollisionDetectionMode::Discrete;
        body->isKinematic = true;
    }
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
    gameObject().isStatic = true;
    if (Src) Src->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace bw
