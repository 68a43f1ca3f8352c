#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class AudioSource;
class GameController;
class Rigidbody;
class SoapCutter;

// On every soap cell: scores when the cell drops through the counter, sounds once when it lands on the
// table, then turns itself into a still, static body so hundreds of landed cells stay cheap.
class SoapParticle : public Cloneable<SoapParticle> {
public:
    Ref<GameController> GC;
    Ref<SoapCutter> Soap;
    Ref<AudioSource> Src;
    bool SndPlayedOnce = false;
    bool HasHitPlatform = false;
    int Layer = 0;  // the soap layer the cell was diced from

    // Seconds a landed cell keeps simulating before it is frozen, drawn from this range; one at rest (slower
    // than the resting speed) this long freezes sooner, so a heap costs the physics only while it tumbles.
    static constexpr float kOptimiseDelayMin = 1.5f;
    static constexpr float kOptimiseDelayMax = 2.5f;
    static constexpr float kFreezeAtRestSeconds = 0.1f;
    // A loose cell that has lain this long on the toy (slower than the resting speed, m/s) is nudged off.
    static constexpr float kNudgeAfterRestSeconds = 1.0f;
    static constexpr float kRestingSpeed = 0.15f;

    uint8_t ContactCallsAnswered() const override { return kCollisionEnterCall | kTriggerEnterCall | kTriggerStayCall; }

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void Update() override;

private:
    // Counts a loose cell once per pass through the counter; a cell still held on the toy never counts.
    void PassCounter();
    // The cell's own body, looked up once (every step asks).
    Rigidbody* Body();
    void LandOnTable();
    void SwapToSimpleMesh();
    Routine OptimiseAfterLanding();
    // Still, static and off the physics: hundreds of landed cells cost nothing.
    void Freeze();

    bool countedThisPass_ = false;
    bool everCounted_ = false;
    float restingSeconds_ = 0.0f;
    Ref<Rigidbody> body_;
};

}  // namespace bw
