#pragma once
#include <glm/glm.hpp>

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Ref.h"

namespace bw {

struct JointMotor {
    float targetVelocity = 0.0f;  // degrees per second about the axis (right-hand rule)
    float force = 0.0f;           // N·m the motor may use to reach it
};

struct JointLimits {
    float min = 0.0f;  // degrees from the pose at creation
    float max = 0.0f;
};

// Hinges the Rigidbody on this object to connectedBody, or to the world when that is empty. Anchor and
// axis are in this object's space, taken when the joint is built (on enable or when a body changes).
class HingeJoint : public Cloneable<HingeJoint, WorldMember<HingeJoint>> {
public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint& other);

    Ref<Rigidbody> connectedBody;
    glm::vec3 anchor{0.0f};
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    bool useMotor = false;
    JointMotor motor;
    bool useLimits = false;
    JointLimits limits;

    // Current hinge angle in degrees; 0 before the joint is simulated.
    float angle() const;
};

}  // namespace bw
