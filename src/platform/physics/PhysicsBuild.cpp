// Building and removing the Bullet objects behind colliders, bodies and joints.
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace bw {
namespace {

// Bullet takes a mass of zero to mean an immovable body, so a dynamic one never goes below this.
constexpr float kMinimumMass = 1e-4f;
// Slower than this for kSecondsAtRest (PhysicsWorld.cpp), a body falls asleep with all it touches, and
// costs nothing until something wakes it. Bullet's own limits (0.8 m/s for two seconds) stop motion a
// player sees.
constexpr float kSleepSpeed = 0.05f;  // m/s
constexpr float kSleepSpin = 0.1f;    // rad/s

// The offset is in the object's space, so it is scaled, then turned, then moved: (1, 0, 0) at
// scale 2 on an object turned 90 degrees about y lands at (0, 0, -2) from its position.
btTransform PoseOf(const Transform& t, const glm::vec3& localOffset = glm::vec3(0.0f)) {
    const glm::quat rotation = t.rotation();
    const glm::vec3 position = t.position() + rotation * (localOffset * t.lossyScale());
    return btTransform(ToBt(rotation), ToBt(position));
}

// Bullet multiplies motion by these factors axis by axis: 0 holds a frozen axis still, 1 leaves it
// free.
btVector3 FreedAxes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasFlag(c, x) ? 0.0f : 1.0f, HasFlag(c, y) ? 0.0f : 1.0f, HasFlag(c, z) ? 0.0f : 1.0f};
}

// The swept sphere that continuous detection uses: well inside the body's smallest extent.
float SweptRadius(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 extent = max - min;
    // Extents of 0.4, 0.2 and 1.0 give 0.05; a shape thinner than 0.04 gets the floor of 0.01.
    return std::max(0.01f, 0.25f * std::min(extent.x(), std::min(extent.y(), extent.z())));
}

}  // namespace

// The object leaves the world before its record is erased, because the record owns both the object
// and its shapes.
void PhysicsWorld::Impl::RemoveStandalone(Collider& collider) {
    auto it = statics_.find(&collider);
    if (it == statics_.end()) return;
    if (it->second->object) world_->removeCollisionObject(it->second->object.get());
    ForgetShapes(it->second->shapes);
    statics_.erase(it);
}

// The world's sparse distance field caches cells by shape address. They must go before the shapes
// are freed, or a later shape at the same address could match stale cells.
void PhysicsWorld::Impl::ForgetShapes(const ShapeSet& shapes) {
    for (const auto& shape : shapes.shapes) world_->getWorldInfo().m_sparsesdf.RemoveReferences(shape.get());
}

void PhysicsWorld::Impl::RebuildStandalone(Collider& collider) {
    RemoveStandalone(collider);
    // A solid collider on a body is part of that body's shape and gets no object of its own. A
    // trigger gets one even on a body, since RebuildBody skips triggers.
    if (!collider.isTrigger && BodyFor(collider)) return;
    auto record = std::make_unique<StaticRecord>();
    record->desc = collider.Describe();
    record->scale = collider.transform().lossyScale();
    record->tag.owner = &collider.gameObject();
    record->tag.collider = &collider;
    record->tag.trigger = collider.isTrigger;
    record->tag.onBody = BodyFor(collider) != nullptr;
    btCollisionShape* shape = BuildShape(record->desc, record->scale, false, record->shapes);
    if (shape) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape);
        // The tag sits in the heap record, so this pointer stays good when the record moves into
        // statics_.
        object->setUserPointer(&record->tag);
        object->setWorldTransform(PoseOf(collider.transform(), record->desc.center));
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        // Triggers stay awake so that they see bodies at rest; plain statics sleep like Bullet's own.
        object->setActivationState(collider.isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        world_->addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        record->object = std::move(object);
    }
    // SyncStatic compares against this pose and moves the object only when it differs.
    record->position = collider.transform().position();
    record->rotation = collider.transform().rotation();
    statics_[&collider] = std::move(record);
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& body) {
    auto it = bodies_.find(&body);
    if (it == bodies_.end()) return;
    btRigidBody* bullet = it->second->body.get();
    // Constraints hold references to their bodies, so each one that uses this body at either end
    // goes first. RefreshJoints builds them again once the bodies are back.
    for (auto j = builtJoints_.begin(); j != builtJoints_.end();) {
        if (j->second.a == bullet || j->second.b == bullet) {
            world_->removeConstraint(j->second.constraint.get());
            j = builtJoints_.erase(j);
        } else {
            ++j;
        }
    }
    for (Collider* c : it->second->colliders) ownerOf_.erase(c);
    world_->removeRigidBody(bullet);
    ForgetShapes(it->second->shapes);
    bodies_.erase(it);
}

// Replaces the whole Bullet body from the current components. Pointers to the old btRigidBody are
// dead afterwards, which is why RemoveBody drops the joints too.
void PhysicsWorld::Impl::RebuildBody(Rigidbody& body) {
    // Velocities are read before RemoveBody frees the old body, so that a rebuild in mid-flight
    // does not stop it. A body built for the first time starts at rest.
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (BodyRecord* old = bodies_.contains(&body) ? bodies_[&body].get() : nullptr) {
        linear = old->body->getLinearVelocity();
        angular = old->body->getAngularVelocity();
    }
    RemoveBody(body);
    auto record = std::make_unique<BodyRecord>();
    Transform& t = body.transform();
    record->scale = t.lossyScale();
    record->applied = {body.mass, body.isKinematic, body.constraints, body.collisionDetectionMode, body.collisionGroup};
    std::vector<std::pair<btCollisionShape*, glm::vec3>> parts;
    for (Collider* c : body.gameObject().GetComponents<Collider>()) {
        if (!colliders.contains(c) || c->isTrigger) continue;
        // colliders and descs grow together: DetectChanges compares entry i of one with entry i of
        // the other.
        record->colliders.push_back(c);
        record->descs.push_back(c->Describe());
        ownerOf_[c] = &body;
        if (btCollisionShape* s = BuildShape(record->descs.back(), record->scale, true, record->shapes)) {
            // The shape is built at the body's scale, and its offset must be scaled as well
            // because a Bullet transform carries no scale.
            parts.emplace_back(s, record->descs.back().center * record->scale);
        }
    }
    btCollisionShape* root = nullptr;
    // A single centred shape serves as the root directly. With an offset it needs a compound, as
    // Bullet places a body's root shape at the body's origin.
    if (parts.size() == 1 && parts[0].second == glm::vec3(0.0f)) {
        root = parts[0].first;
    } else if (parts.empty()) {
        // A body without solid colliders still needs some shape to be simulated and to carry
        // joints.
        record->shapes.shapes.push_back(std::make_unique<btEmptyShape>());
        root = record->shapes.shapes.back().get();
    } else {
        auto compound = std::make_unique<btCompoundShape>();
        for (auto& [shape, offset] : parts)
            compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(offset)), shape);
        record->shapes.shapes.push_back(std::move(compound));
        root = record->shapes.shapes.back().get();
    }
    record->shapes.root = root;

    if (!body.isKinematic && body.mass <= 0.0f) {
        log::Warning("rigid body on \"" + body.gameObject().name + "\": mass must be positive; using a tiny mass");
    }
    // Mass 0 keeps forces and contacts from moving a kinematic body; its inertia then stays zero
    // too.
    const float mass = body.isKinematic ? 0.0f : std::max(body.mass, kMinimumMass);
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) root->calculateLocalInertia(mass, inertia);
    record->motion = std::make_unique<btDefaultMotionState>(PoseOf(t));
    record->body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, record->motion.get(), root, inertia));
    btRigidBody& bullet = *record->body;
    record->tag.owner = &body.gameObject();
    record->tag.body = &body;
    record->tag.dynamic = !body.isKinematic;
    record->tag.onBody = true;
    record->tag.group = body.collisionGroup;
    bullet.setUserPointer(&record->tag);
    if (body.isKinematic) {
        bullet.setCollisionFlags(bullet.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body must not fall asleep, since it is moved from outside and not by forces.
        bullet.setActivationState(DISABLE_DEACTIVATION);
    }
    bullet.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    using C = RigidbodyConstraints;
    bullet.setLinearFactor(FreedAxes(body.constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    bullet.setAngularFactor(FreedAxes(body.constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    if (body.collisionDetectionMode == CollisionDetectionMode::Continuous) {
        const float radius = SweptRadius(*root);
        // Bullet sweeps the sphere only in steps where the body travels further than this
        // threshold, so slow motion pays nothing extra.
        bullet.setCcdMotionThreshold(radius);
        bullet.setCcdSweptSphereRadius(radius);
    }
    world_->addRigidBody(&bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (!body.isKinematic) {
        // The factors strip old speed from axes that are frozen now: (2, 0, 1) with X frozen
        // carries on as (0, 0, 1).
        bullet.setLinearVelocity(linear * bullet.getLinearFactor());
        bullet.setAngularVelocity(angular * bullet.getAngularFactor());
    }
    // The starting pose counts as already written, so SyncBody does not take it for a move from
    // outside.
    record->writtenPosition = t.position();
    record->writtenRotation = t.rotation();
    bodies_[&body] = std::move(record);
}

void PhysicsWorld::Impl::Remove(Collider& collider) {
    colliders.erase(&collider);
    dirtyColliders.erase(&collider);
    RemoveStandalone(collider);
    // The owning body's shape still contains this collider, so the body is marked for a rebuild
    // without it.
    if (auto it = ownerOf_.find(&collider); it != ownerOf_.end()) {
        dirtyBodies.insert(it->second);
        ownerOf_.erase(it);
    }
}

void PhysicsWorld::Impl::Remove(Rigidbody& body) {
    // Without the body its colliders have to stand alone, so they are marked before RemoveBody
    // clears their ownership.
    for (Collider* c : body.gameObject().GetComponents<Collider>()) {
        if (colliders.contains(c)) dirtyColliders.insert(c);
    }
    RemoveBody(body);
    rigidbodies.erase(&body);
    // A leftover entry here would have a later flush work on a body that is gone.
    dirtyBodies.erase(&body);
}

void PhysicsWorld::Impl::Remove(HingeJoint& joint) {
    RemoveJoint(joint);
    // Leaving the set matters as much as dropping the constraint: RefreshJoints would otherwise
    // build it again at the next step.
    joints.erase(&joint);
}

void PhysicsWorld::Impl::RemoveJoint(HingeJoint& joint) {
    auto it = builtJoints_.find(&joint);
    if (it == builtJoints_.end()) return;
    world_->removeConstraint(it->second.constraint.get());
    builtJoints_.erase(it);
}

void PhysicsWorld::Impl::BuildJoint(HingeJoint& joint, btRigidBody* a, btRigidBody* b) {
    RemoveJoint(joint);
    const Transform& t = joint.transform();
    const glm::vec3 pivotA = joint.anchor * t.lossyScale();
    // A zero axis cannot be normalised without producing NaN, so it falls back to the object's x
    // axis.
    const glm::vec3 axis = glm::length(joint.axis) > 0.0f ? glm::normalize(joint.axis) : glm::vec3(1, 0, 0);
    std::unique_ptr<btHingeConstraint> hinge;
    if (b) {
        // Maps A's space into B's, so both pivots name the same world point and the joint starts
        // without a pull. With A at x = 1 and B at x = 3, both unrotated, pivot 0.5 in A becomes
        // -1.5 in B.
        const btTransform toB = b->getWorldTransform().inverse() * a->getWorldTransform();
        const btVector3 pivotB = toB * ToBt(pivotA);
        const btVector3 axisB = toB.getBasis() * ToBt(axis);
        hinge = std::make_unique<btHingeConstraint>(*a, *b, ToBt(pivotA), pivotB, ToBt(axis), axisB);
    } else {
        hinge = std::make_unique<btHingeConstraint>(*a, ToBt(pivotA), ToBt(axis));
    }
    // The true turns off collisions between the two hinged bodies, which often overlap at the
    // pivot.
    world_->addConstraint(hinge.get(), true);
    // The raw anchor and axis are kept, not the scaled and normalised ones, so RefreshJoints can
    // compare them exactly with the joint's fields.
    builtJoints_[&joint] = {std::move(hinge), a, b, joint.anchor, joint.axis};
}

}  // namespace bw
