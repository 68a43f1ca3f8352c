/*
 * Copies a hinge's settings and reads its live angle from the constraint the physics world built
 * for it.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/physics/PhysicsWorldImpl.h"

namespace bw {

HingeJoint::HingeJoint(const HingeJoint& other)
    : Cloneable(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      axis(other.axis),
      useMotor(other.useMotor),
      motor(other.motor),
      useLimits(other.useLimits),
      limits(other.limits) {}

float HingeJoint::angle() const {
    // HingeOf only looks the joint up by address, so the cast changes nothing.
    btHingeConstraint* hinge =
        physicsWorld() ? physicsWorld()->impl().HingeOf(const_cast<HingeJoint&>(*this)) : nullptr;
    return hinge ? glm::degrees(hinge->getHingeAngle()) : 0.0f;
}

}  // namespace bw
