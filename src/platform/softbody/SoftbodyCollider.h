#pragma once
#include "platform/physics/Collider.h"
#include "platform/scene/Ref.h"

namespace bw {

// Makes a collider of the rigid world solid for soft bodies. Soft bodies only touch colliders that carry
// one of these, and never one whose phase equals their own.
class SoftbodyCollider : public Cloneable<SoftbodyCollider> {
public:
    Ref<Collider> sourceCollider;  // empty: the first collider on this object
    int phase = 0;
    uint8_t ContactCallsAnswered() const override { return kNoContactCalls; }

    // The collider soft bodies meet, or null.
    Collider* Source() const;
};

// The collision phase of the soft body on this object (a soft body without one is in phase 0).
class SoftbodyPhase : public Cloneable<SoftbodyPhase> {
public:
    int phase = 0;
    uint8_t ContactCallsAnswered() const override { return kNoContactCalls; }
};

}  // namespace bw
