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

HingeJoint::~HingeJoint() { Leave(); }

void HingeJoint::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}
void HingeJoint::OnDisable() { Leave(); }
void HingeJoint::OnDestroy() { Leave(); }
void HingeJoint::Leave() {
    if (world_) world_->Remove(*this);
}

float HingeJoint::angle() const {
    btHingeConstraint* hinge = world_ ? world_->impl().HingeOf(const_cast<HingeJoint&>(*this)) : nullptr;
    return hinge ? glm::degrees(hinge->getHingeAngle()) : 0.0f;
}

}  // namespace bw
