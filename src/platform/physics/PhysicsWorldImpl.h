#pragma once
// Backend side of PhysicsWorld: Bullet objects and the records that tie them to components.
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/physics/BulletShapes.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace bw {

class GameObject;
class HingeJoint;

// Stored as every Bullet object's user pointer: who owns it and how it filters.
struct ObjectTag {
    GameObject* owner = nullptr;
    Collider* collider = nullptr;  // standalone colliders and triggers
    Rigidbody* body = nullptr;     // rigid bodies
    bool trigger = false;
    bool dynamic = false;                                      // moved by the simulation
    bool onBody = false;                                       // a rigid body, or a trigger on an object that has one
    int group = 0;                                             // Rigidbody::collisionGroup
    std::function<bool(const GameObject& other)> softTouches;  // set on soft bodies only
};
ObjectTag* TagOf(const btCollisionObject* object);

// A collider that is not part of a body: static shapes and every trigger.
struct StaticRecord {
    ObjectTag tag;
    ShapeSet shapes;
    std::unique_ptr<btCollisionObject> object;
    ColliderShape desc;
    glm::vec3 scale{1.0f};
    glm::vec3 position{0.0f};  // the transform's pose last given to Bullet
    glm::quat rotation{1, 0, 0, 0};
};

struct BodySettings {
    float mass = 1.0f;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode mode = CollisionDetectionMode::Discrete;
    int group = 0;
    bool operator==(const BodySettings&) const = default;
};

struct BodyRecord {
    ObjectTag tag;
    ShapeSet shapes;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> colliders;
    std::vector<ColliderShape> descs;
    glm::vec3 scale{1.0f};
    BodySettings applied;
    glm::vec3 writtenPosition{0.0f};  // what the last write-back left in the transform
    glm::quat writtenRotation{1, 0, 0, 0};
    std::optional<glm::vec3> movePosition;
    std::optional<glm::quat> moveRotation;
};

// Work other modules add to every step (the soft bodies).
class StepListener {
public:
    virtual ~StepListener() = default;
    virtual void BeforeStep(float /*dt*/) {}
    virtual void AfterStep() {}
};

// Applies the layer matrix and the soft-body filters to every pair Bullet considers.
class FilteringDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

class PhysicsWorld::Impl {
public:
    Impl();
    ~Impl();

    btSoftRigidDynamicsWorld& world() { return *world_; }
    btSoftBodyWorldInfo& softInfo() { return world_->getWorldInfo(); }
    void AddListener(StepListener* listener) { listeners_.push_back(listener); }
    void RemoveListener(StepListener* listener) { std::erase(listeners_, listener); }

    void Step(float dt);
    void Remove(Collider& collider);
    void Remove(Rigidbody& body);
    void Remove(HingeJoint& joint);
    // Builds what registration and setting changes left pending; queries call it too.
    void Flush();
    // The body's record, built on demand; null when it cannot be simulated.
    BodyRecord* Find(Rigidbody& body);
    btHingeConstraint* HingeOf(HingeJoint& joint);
    size_t BodyCount() const { return bodies_.size(); }
    Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;
    // The registered Rigidbody that a collider on the same object belongs to, or null.
    Rigidbody* BodyFor(const Collider& collider) const;

    std::unordered_set<Collider*> colliders;
    std::unordered_set<Rigidbody*> rigidbodies;
    std::unordered_set<HingeJoint*> joints;
    std::unordered_set<Collider*> dirtyColliders;
    std::unordered_set<Rigidbody*> dirtyBodies;

private:
    void RebuildStandalone(Collider& collider);
    void RemoveStandalone(Collider& collider);
    // Soft bodies cache distances per shape; a freed shape's address may come back as a new shape.
    void ForgetShapes(const ShapeSet& shapes);
    void RebuildBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void DetectChanges();
    void SyncIn(float dt);
    void SyncStatic(StaticRecord& record);
    void SyncBody(BodyRecord& record, float dt);
    void SyncOut();
    void RefreshJoints(float dt);

    std::unique_ptr<btSoftBodyRigidBodyCollisionConfiguration> config_;
    std::unique_ptr<FilteringDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btSoftRigidDynamicsWorld> world_;
    std::unordered_map<Collider*, std::unique_ptr<StaticRecord>> statics_;
    std::unordered_map<Rigidbody*, std::unique_ptr<BodyRecord>> bodies_;
    struct BuiltJoint {
        std::unique_ptr<btHingeConstraint> constraint;
        btRigidBody* a = nullptr;
        btRigidBody* b = nullptr;
        glm::vec3 anchor{0.0f};
        glm::vec3 axis{0.0f};
    };
    void BuildJoint(HingeJoint& joint, btRigidBody* a, btRigidBody* b);
    void RemoveJoint(HingeJoint& joint);
    void DriveJoint(HingeJoint& joint, btHingeConstraint& hinge, float dt);
    std::unordered_map<HingeJoint*, BuiltJoint> builtJoints_;
    std::unordered_map<Collider*, Rigidbody*> ownerOf_;  // colliders that are part of a body
    glm::vec3 gravity_{0.0f};
    std::vector<StepListener*> listeners_;
    ContactTracker contacts_;
};

}  // namespace bw
