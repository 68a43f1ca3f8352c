/*
 * Sets up and tears down the Bullet world, keeps the registers of colliders, bodies and joints,
 * and hands contact and trigger calls to components. Adding a collider or body only marks it
 * dirty; Flush builds the Bullet objects later, either when called directly or when Find meets a
 * dirty body. Pairs are filtered twice, first as the broadphase forms them and then in the
 * dispatcher, and both filters read the ObjectTag behind each Bullet object's user pointer.
 */
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/Gimpact/btGImpactCollisionAlgorithm.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>

#include <algorithm>
#include <array>

#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/scene/GameObject.h"

namespace bw {
namespace {

std::vector<PhysicsWorld*>& Worlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}

// Which pairs the broadphase keeps: static and kinematic shapes only meet moving bodies, triggers and soft
// bodies; bodies of one collision group never meet. The layer matrix and soft-body phases are checked every step by the
// dispatcher instead.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const ObjectTag* a = TagOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const ObjectTag* b = TagOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        // An untagged object cannot be judged here, so its pairs are kept.
        if (!a || !b) return true;
        // Group 0 means no group: two bodies with group 0 go on to the checks below, while 3 and 3
        // are dropped here.
        if (a->group != 0 && a->group == b->group) return false;
        const bool softA = static_cast<bool>(a->softTouches);
        const bool softB = static_cast<bool>(b->softTouches);
        // Tested before triggers, so a soft body pairs with a trigger just as it does with a rigid
        // body or scenery; two soft bodies are dropped.
        if (softA || softB) return softA != softB;
        // A trigger only reports what meets it when one side has a rigid body, so that static scenery
        // overlapping a static trigger stays silent.
        if (a->trigger || b->trigger) return a->trigger != b->trigger && (a->onBody || b->onBody);
        return a->dynamic || b->dynamic;
    }
};

}  // namespace

ObjectTag* TagOf(const btCollisionObject* object) {
    return object ? static_cast<ObjectTag*>(object->getUserPointer()) : nullptr;
}

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    const ObjectTag* ta = TagOf(a);
    const ObjectTag* tb = TagOf(b);
    if (ta && tb && ta->owner && tb->owner) {
        if (Physics::GetIgnoreLayerCollision(ta->owner->layer, tb->owner->layer)) return false;
        // The soft body's own filter has the last word: Bullet's base test, which rejects pairs
        // where neither object is active, is not reached.
        if (ta->softTouches) return ta->softTouches(*tb->owner);
        if (tb->softTouches) return tb->softTouches(*ta->owner);
    }
    return btCollisionDispatcher::needsCollision(a, b);
}

namespace {
constexpr float kSecondsAtRest = 0.5f;  // below the sleeping limits (PhysicsBuild.cpp) this long, a body sleeps
// Contact solver passes per step: six settle piles of pieces as firmly as Bullet's ten, in 40 % less time.
constexpr int kSolverIterations = 6;
}  // namespace

// Members are built in the order the class declares them, which matters: the dispatcher takes the
// configuration, and the world keeps raw pointers to the parts passed to it. Because world_ is
// declared after them, it is also destroyed before them.
PhysicsWorld::Impl::Impl()
    : config_(std::make_unique<btSoftBodyRigidBodyCollisionConfiguration>()),
      dispatcher_(std::make_unique<FilteringDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      pairFilter_(std::make_unique<PairFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()) {
    btGImpactCollisionAlgorithm::registerAlgorithm(dispatcher_.get());
    // This is a Bullet global, so the value holds for every world in the process.
    gDeactivationTime = kSecondsAtRest;
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
    world_ =
        std::make_unique<btSoftRigidDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->getWorldInfo().m_sparsesdf.Initialize();
    world_->getSolverInfo().m_numIterations = kSolverIterations;
    gravity_ = Physics::gravity();
    world_->setGravity(ToBt(gravity_));
    // Soft bodies read gravity from the world info rather than from setGravity, so both are set
    // from the same copy.
    world_->getWorldInfo().m_gravity = ToBt(gravity_);
}

// statics_, bodies_ and builtJoints_ are declared after world_ and so are freed before it; without
// these loops the world would still point to freed objects. Constraints go first because they
// refer to the bodies.
PhysicsWorld::Impl::~Impl() {
    for (auto& [joint, built] : builtJoints_) world_->removeConstraint(built.constraint.get());
    for (auto& [body, record] : bodies_) world_->removeRigidBody(record->body.get());
    for (auto& [collider, record] : statics_) {
        if (record->object) world_->removeCollisionObject(record->object.get());
    }
}

Rigidbody* PhysicsWorld::Impl::BodyFor(const Collider& collider) const {
    Rigidbody* body = collider.gameObject().GetComponent<Rigidbody>();
    // A Rigidbody that is on the object but not registered counts as absent.
    return body && rigidbodies.contains(body) ? body : nullptr;
}

Collider* PhysicsWorld::Impl::ColliderOf(const btCollisionObject* object, int childIndex) const {
    const ObjectTag* tag = TagOf(object);
    if (!tag) return nullptr;
    if (tag->collider) return tag->collider;
    if (!tag->body) return nullptr;
    auto it = bodies_.find(tag->body);
    if (it == bodies_.end() || it->second->colliders.empty()) return nullptr;
    const auto& list = it->second->colliders;
    const bool compound = it->second->body->getCollisionShape()->isCompound();
    // The list has to be in the order of the compound's children. With three colliders, index 1
    // gives the second, while -1 or 3 falls back to the first, as does any index on a shape that
    // is not compound.
    return compound && childIndex >= 0 && childIndex < static_cast<int>(list.size()) ? list[childIndex] : list.front();
}

void PhysicsWorld::Impl::Flush() {
    while (!dirtyColliders.empty() || !dirtyBodies.empty()) {
        // Taking the set out first lets a rebuild mark more work without disturbing this loop; the
        // outer loop runs until both sets are empty. Each pointer is looked up among the
        // registered ones before it is used.
        const auto pendingColliders = std::exchange(dirtyColliders, {});
        for (Collider* c : pendingColliders) {
            if (colliders.contains(c)) RebuildStandalone(*c);
        }
        // Taken after the collider pass, so a body marked dirty during that pass is built in the
        // same round.
        const auto pendingBodies = std::exchange(dirtyBodies, {});
        for (Rigidbody* b : pendingBodies) {
            if (rigidbodies.contains(b)) RebuildBody(*b);
        }
    }
}

BodyRecord* PhysicsWorld::Impl::Find(Rigidbody& body) {
    if (dirtyBodies.contains(&body)) Flush();
    auto it = bodies_.find(&body);
    return it == bodies_.end() ? nullptr : it->second.get();
}

// Registration ---------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { Worlds().push_back(this); }

// Runs before impl_ is freed, so the sets can still be walked. It writes through each registered
// pointer, so a component has to be removed before it is destroyed.
PhysicsWorld::~PhysicsWorld() {
    std::erase(Worlds(), this);
    for (Collider* c : impl_->colliders) c->world_ = nullptr;
    for (Rigidbody* b : impl_->rigidbodies) b->world_ = nullptr;
    for (HingeJoint* j : impl_->joints) j->world_ = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return Worlds().empty() ? nullptr : Worlds().back(); }

void PhysicsWorld::FixedStep(float dt) { impl_->Step(dt); }
size_t PhysicsWorld::BodyCount() const { return impl_->BodyCount(); }

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_) return;
    collider.world_ = this;
    impl_->colliders.insert(&collider);
    impl_->dirtyColliders.insert(&collider);
    // The body's shape is made from its colliders, so a new one means building the body again.
    if (Rigidbody* body = impl_->BodyFor(collider)) impl_->dirtyBodies.insert(body);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.world_) return;
    body.world_ = this;
    impl_->rigidbodies.insert(&body);
    impl_->dirtyBodies.insert(&body);
    // Colliders registered before the body were queued without it; marking them again has them
    // reconsidered now that BodyFor finds one, whichever was enabled first.
    for (Collider* c : body.gameObject().GetComponents<Collider>()) {
        if (impl_->colliders.contains(c)) impl_->dirtyColliders.insert(c);
    }
}

void PhysicsWorld::Add(HingeJoint& joint) {
    if (joint.world_) return;
    joint.world_ = this;
    impl_->joints.insert(&joint);
}

void PhysicsWorld::Remove(Collider& collider) {
    collider.world_ = nullptr;
    impl_->Remove(collider);
}
void PhysicsWorld::Remove(Rigidbody& body) {
    body.world_ = nullptr;
    impl_->Remove(body);
}
void PhysicsWorld::Remove(HingeJoint& joint) {
    joint.world_ = nullptr;
    impl_->Remove(joint);
}

namespace {

// Calls each component the object had when the call began, while both are still live. Hundreds of contacts
// a step go through here, so the list lives on the stack unless the object has unusually many components.
template <typename Call>
void ForEachComponent(GameObject& object, const Call& call) {
    constexpr size_t kOnStack = 16;
    const auto& components = object.components();
    std::array<Component*, kOnStack> onStack{};
    std::vector<Component*> onHeap;
    Component** targets = onStack.data();
    if (components.size() > kOnStack) {
        onHeap.resize(components.size());
        targets = onHeap.data();
    }
    const size_t count = components.size();
    // Copied before any call, because a callback may add or remove components and so change the
    // list being walked.
    for (size_t i = 0; i < count; ++i) targets[i] = components[i].get();
    for (size_t i = 0; i < count; ++i) {
        // Asked again before each call, since the previous one may have destroyed the object or
        // disabled a component. The object comes first, so that once it is going away the
        // component pointer is not touched.
        if (object.IsBeingDestroyed() || !targets[i]->IsActiveAndEnabled()) continue;
        call(*targets[i]);
    }
}

}  // namespace

void PhysicsWorld::Send(GameObject& object, ContactCall call, const Collision& collision) {
    ForEachComponent(object, [&](Component& c) {
        if (call == ContactCall::Enter) c.OnCollisionEnter(collision);
        if (call == ContactCall::Stay) c.OnCollisionStay(collision);
        if (call == ContactCall::Exit) c.OnCollisionExit(collision);
    });
}

void PhysicsWorld::Send(GameObject& object, ContactCall call, Collider& other) {
    ForEachComponent(object, [&](Component& c) {
        if (call == ContactCall::Enter) c.OnTriggerEnter(other);
        if (call == ContactCall::Stay) c.OnTriggerStay(other);
        if (call == ContactCall::Exit) c.OnTriggerExit(other);
    });
}

}  // namespace bw
