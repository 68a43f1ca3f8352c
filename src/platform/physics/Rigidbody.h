#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "platform/physics/WorldMember.h"

namespace bw {

class PhysicsWorld;

// Freeze flags; combine with |. 116 = FreezePositionY | FreezeRotation: the body only slides in x and z.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

enum class CollisionDetectionMode { Discrete, Continuous };
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A simulated body made of the non-trigger colliders on its object. The settings below are public fields,
// applied at the next physics step; velocities and forces act on the simulation at once.
class Rigidbody : public Cloneable<Rigidbody, WorldMember<Rigidbody>> {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    float mass = 1.0f;          // kg
    float drag = 0.0f;          // 1/s: linear speed loses drag·dt of itself per step
    float angularDrag = 0.05f;  // 1/s, the same for spin
    bool useGravity = true;
    bool isKinematic = false;  // moved by its transform (or MovePosition) and never by forces
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    // Bodies that share a non-zero group pass through each other and still meet everything else.
    int collisionGroup = 0;

    uint8_t ContactCallsAnswered() const override { return kNoContactCalls; }
    glm::vec3 velocity() const;  // m/s
    void SetVelocity(const glm::vec3& metresPerSecond);
    glm::vec3 angularVelocity() const;  // rad/s, world axes
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Moves the body to a world pose at the next step: smoothly (pushing others) when kinematic, at once
    // otherwise.
    void MovePosition(const glm::vec3& world);
    void MoveRotation(const glm::quat& world);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
};

}  // namespace bw
