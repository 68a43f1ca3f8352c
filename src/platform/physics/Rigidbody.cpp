/*
 * Reads and drives the Bullet body behind a Rigidbody component. Each call looks the body up again
 * through the world's Find, which may first build pending changes, so no Bullet pointer is kept
 * between calls. Without a simulated body, getters return zero or false and the other calls do
 * nothing. Velocities, forces and sleep go straight to Bullet, while MovePosition and MoveRotation
 * leave a target in the body's record for the next step.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/time/Time.h"

namespace bw {
namespace {

// The simulated body behind a component, or null (no world, disabled, not yet buildable).
btRigidBody* Simulated(PhysicsWorld* world, Rigidbody& body) {
    if (!world) return nullptr;
    BodyRecord* record = world->impl().Find(body);
    return record ? record->body.get() : nullptr;
}

}  // namespace

// Only settings are listed, not velocity or sleep state; a new setting has to be added here by
// hand, or clones get its default.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Cloneable(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      constraints(other.constraints),
      collisionDetectionMode(other.collisionDetectionMode),
      collisionGroup(other.collisionGroup) {}

glm::vec3 Rigidbody::velocity() const {
    // The cast is needed because Find takes a non-const body: even a read may trigger a build.
    btRigidBody* b = Simulated(physicsWorld(), const_cast<Rigidbody&>(*this));
    return b ? ToGlm(b->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& metresPerSecond) {
    if (btRigidBody* b = Simulated(physicsWorld(), *this); b && !isKinematic) {
        // Bullet does not apply the factor when a velocity is set directly. With a factor of (1,
        // 0, 1), a request for (3, 2, 0) becomes (3, 0, 0).
        b->setLinearVelocity(ToBt(metresPerSecond) * b->getLinearFactor());
        b->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    btRigidBody* b = Simulated(physicsWorld(), const_cast<Rigidbody&>(*this));
    return b ? ToGlm(b->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    if (btRigidBody* b = Simulated(physicsWorld(), *this); b && !isKinematic) {
        b->setAngularVelocity(ToBt(radiansPerSecond) * b->getAngularFactor());
        b->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* b = Simulated(physicsWorld(), *this);
    if (!b || isKinematic) return;
    b->activate(true);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass, so it cancels out: 3 m/s² on a 2 kg body is passed as a
            // force of 6.
            b->applyCentralForce(ToBt(force * mass));
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            b->applyCentralImpulse(ToBt(force * mass));
            break;
    }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    btRigidBody* b = Simulated(physicsWorld(), *this);
    if (!b || isKinematic) return;
    b->activate(true);
    // Bullet wants the offset from the centre of mass in world axes: point (2, 1, 0) with centre
    // (2, 0, 0) gives (0, 1, 0).
    const btVector3 arm = ToBt(worldPoint) - b->getCenterOfMassPosition();
    const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const btVector3 f = ToBt(perMass ? force * mass : force);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        b->applyForce(f, arm);
    } else {
        b->applyImpulse(f, arm);
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* b = Simulated(physicsWorld(), *this);
    if (!b || isKinematic) return;
    b->activate(true);
    if (mode == ForceMode::Force) {
        b->applyTorque(ToBt(torque));
    } else if (mode == ForceMode::Impulse) {
        b->applyTorqueImpulse(ToBt(torque));
    } else {
        // Per-mass modes change the spin directly, whatever the inertia.
        const float seconds = mode == ForceMode::Acceleration ? Time::fixedDeltaTime : 1.0f;
        // An acceleration of 3 rad/s² with a fixed step of 0.02 s adds 0.06 rad/s; VelocityChange
        // adds the full 3.
        b->setAngularVelocity(b->getAngularVelocity() + ToBt(torque * seconds) * b->getAngularFactor());
    }
}

void Rigidbody::MovePosition(const glm::vec3& world) {
    if (!physicsWorld()) return;
    // A second call before the step replaces the first target.
    if (BodyRecord* r = physicsWorld()->impl().Find(*this)) r->movePosition = world;
}

void Rigidbody::MoveRotation(const glm::quat& world) {
    if (!physicsWorld()) return;
    if (BodyRecord* r = physicsWorld()->impl().Find(*this)) r->moveRotation = world;
}

void Rigidbody::Sleep() {
    if (btRigidBody* b = Simulated(physicsWorld(), *this); b && !isKinematic) {
        // Cleared first, or the body would carry on with its old motion when woken.
        b->setLinearVelocity({0, 0, 0});
        b->setAngularVelocity({0, 0, 0});
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = Simulated(physicsWorld(), *this)) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Simulated(physicsWorld(), const_cast<Rigidbody&>(*this));
    return b && !isKinematic && !b->isActive();
}

}  // namespace bw
