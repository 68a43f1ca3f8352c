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

namespace bw {

void SoapParticle::Awake() {
    Soap = SoapCutter::Instance;
    GC = GameController::Instance;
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
    const auto* body = GetComponent<Rigidbody>();
    if (countedThisPass_ || (body && body->isKinematic)) return;
    countedThisPass_ = everCounted_ = true;
    if (Soap) Soap->CountCellGone(true);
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
    if (auto* body = GetComponent<Rigidbody>()) {
        body->collisionDetectionMode = CollisionDetectionMode::Discrete;
        body->isKinematic = true;
    }
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
    gameObject().isStatic = true;
    if (Src) Src->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace bw
