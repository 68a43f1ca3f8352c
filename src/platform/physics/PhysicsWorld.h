#pragma once
#include <cstddef>
#include <memory>

#include "platform/core/Engine.h"

namespace bw {

class Collider;
class Rigidbody;
class HingeJoint;
class GameObject;
struct Collision;

enum class ContactCall { Enter, Stay, Exit };

// The rigid and soft body simulation of the running scene, one step per fixed step. Before the step,
// bodies take their poses from moved transforms (kinematic bodies, moved statics, teleported bodies);
// after it, simulated bodies write theirs back, then contact and trigger calls reach both objects.
// Owned by the caller and registered with Engine::AddSystem; must outlive the scene's physics components.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The most recently created world still alive, or null.
    static PhysicsWorld* Current();

    void FixedStep(float dt) override;

    // Number of simulated (non-static) bodies; for overlays and tests.
    size_t BodyCount() const;

    // Registration, done by the components on enable and disable.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(HingeJoint& joint);
    void Remove(HingeJoint& joint);

    // Backend state for the physics and soft-body modules only.
    class Impl;
    Impl& impl() { return *impl_; }

private:
    friend class ContactTracker;
    // The calls into every enabled component of object; safe if a call destroys objects.
    static void Send(GameObject& object, ContactCall call, const Collision& collision);
    static void Send(GameObject& object, ContactCall call, Collider& other);

    std::unique_ptr<Impl> impl_;
};

}  // namespace bw
