// One physics step: settings and poses in, the simulation, poses out, then the contact calls.
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace bw {
namespace {

// Bullet damps by (1 - d)^dt; this d makes a step lose drag·dt of the speed as 1 / (1 + drag·dt).
float DampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // With drag 1 and dt 0.02, d is 1 - 1.02^-50, about 0.63; Bullet's (1 - d)^0.02 then keeps 1 /
    // 1.02 of the speed.
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

}  // namespace

// Component settings are plain fields that announce nothing, so each step compares them with what
// the Bullet objects were built from. The loops only mark; rebuilding inside them would change the
// maps being walked.
void PhysicsWorld::Impl::DetectChanges() {
    for (auto& [collider, record] : statics_) {
        if (collider->Describe() != record->desc || collider->isTrigger != record->tag.trigger ||
            collider->transform().lossyScale() != record->scale) {
            dirtyColliders.insert(collider);
        }
    }
    for (auto& [body, record] : bodies_) {
        const BodySettings now{body->mass, body->isKinematic, body->constraints, body->collisionDetectionMode,
                               body->collisionGroup};
        bool changed = now != record->applied || body->transform().lossyScale() != record->scale;
        for (size_t i = 0; i < record->colliders.size(); ++i) {
            Collider* c = record->colliders[i];
            // A collider that became a trigger needs an object of its own and must also leave the
            // body's shape, so both are marked.
            if (c->isTrigger) dirtyColliders.insert(c);
            changed = changed || c->isTrigger || c->Describe() != record->descs[i];
        }
        if (changed) dirtyBodies.insert(body);
    }
    Flush();
}

void PhysicsWorld::Impl::SyncStatic(StaticRecord& record) {
    const Transform& t = record.tag.collider->transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    // An exact comparison is enough: an untouched transform returns the same values, and the
    // bounds update is skipped.
    if (!record.object || (position == record.position && rotation == record.rotation)) return;
    record.position = position;
    record.rotation = rotation;
    const glm::vec3 center = position + rotation * (record.desc.center * record.scale);
    record.object->setWorldTransform(btTransform(ToBt(rotation), ToBt(center)));
    world_->updateSingleAabb(record.object.get());
}

void PhysicsWorld::Impl::SyncBody(BodyRecord& record, float dt) {
    Rigidbody& body = *record.tag.body;
    btRigidBody& bullet = *record.body;
    const Transform& t = body.transform();
    // A requested move wins over the transform, separately for position and rotation.
    const glm::vec3 position = record.movePosition.value_or(t.position());
    const glm::quat rotation = record.moveRotation.value_or(t.rotation());
    const btTransform pose(ToBt(rotation), ToBt(position));
    if (body.isKinematic) {
        // Bullet reads a kinematic body's pose from its motion state during the step and works out
        // its velocity from the change, so bodies it pushes react properly.
        record.motion->setWorldTransform(pose);
    } else if (record.movePosition || record.moveRotation || position != record.writtenPosition ||
               rotation != record.writtenRotation) {
        bullet.setWorldTransform(pose);
        bullet.setInterpolationWorldTransform(pose);
        record.motion->setWorldTransform(pose);
        bullet.activate(true);
    }
    if (body.isKinematic) return;
    bullet.setDamping(DampingFor(body.drag, dt), DampingFor(body.angularDrag, dt));
    const bool worldGravity = (bullet.getFlags() & BT_DISABLE_WORLD_GRAVITY) == 0;
    if (worldGravity != body.useGravity) {
        bullet.setFlags(body.useGravity ? bullet.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                        : bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // The flag only keeps world gravity from being applied later; the body holds its own copy,
        // which has to be set here too.
        bullet.setGravity(body.useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
        bullet.activate(true);
    }
}

void PhysicsWorld::Impl::SyncIn(float dt) {
    // Soft bodies take gravity from the world info, the rest from the world, so both copies are
    // set.
    if (Physics::gravity() != gravity_) {
        gravity_ = Physics::gravity();
        world_->setGravity(ToBt(gravity_));
        world_->getWorldInfo().m_gravity = ToBt(gravity_);
    }
    for (auto& [collider, record] : statics_) SyncStatic(*record);
    for (auto& [body, record] : bodies_) SyncBody(*record, dt);
}

void PhysicsWorld::Impl::SyncOut() {
    for (auto& [body, record] : bodies_) {
        const bool moved =
            !body->isKinematic ? record->body->isActive() : (record->movePosition || record->moveRotation);
        // Requests last for one step and are cleared even when nothing is written back.
        record->movePosition.reset();
        record->moveRotation.reset();
        if (!moved) continue;
        const btTransform& pose =
            body->isKinematic ? record->motion->m_graphicsWorldTrans : record->body->getWorldTransform();
        Transform& t = body->transform();
        t.SetPosition(ToGlm(pose.getOrigin()));
        t.SetRotation(ToGlm(pose.getRotation()));
        // Read back from the transform, not taken from the pose: a round trip through a parent can
        // change the last bits, and SyncBody would take that for a move from outside.
        record->writtenPosition = t.position();
        record->writtenRotation = t.rotation();
    }
}

btHingeConstraint* PhysicsWorld::Impl::HingeOf(HingeJoint& joint) {
    auto it = builtJoints_.find(&joint);
    return it == builtJoints_.end() ? nullptr : it->second.constraint.get();
}

void PhysicsWorld::Impl::DriveJoint(HingeJoint& joint, btHingeConstraint& hinge, float dt) {
    const float radiansPerSecond = glm::radians(joint.motor.targetVelocity);
    // Bullet wants the largest impulse per step, not a torque: 10 N·m at dt 0.02 is 0.2. A
    // negative force counts as none.
    hinge.enableAngularMotor(joint.useMotor, radiansPerSecond, std::max(0.0f, joint.motor.force) * dt);
    if (joint.useLimits) {
        hinge.setLimit(glm::radians(joint.limits.min), glm::radians(joint.limits.max));
    } else {
        hinge.setLimit(1.0f, -1.0f);  // lower above upper: free
    }
    // A sleeping body would ignore its motor.
    if (joint.useMotor) hinge.getRigidBodyA().activate(true);
}

void PhysicsWorld::Impl::RefreshJoints(float dt) {
    for (HingeJoint* joint : joints) {
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        BodyRecord* a = own ? Find(*own) : nullptr;
        Rigidbody* other = joint->connectedBody.Get();
        BodyRecord* b = other ? Find(*other) : nullptr;
        // A joint whose connectedBody is set but not simulated is taken down, not hinged to the
        // world. It stays in joints and is built again once both bodies exist.
        if (!a || (other && !b)) {
            RemoveJoint(*joint);
            continue;
        }
        auto it = builtJoints_.find(joint);
        // Body addresses are compared because a rebuilt body is a new Bullet object.
        const bool stale = it == builtJoints_.end() || it->second.a != a->body.get() ||
                           it->second.b != (b ? b->body.get() : nullptr) || it->second.anchor != joint->anchor ||
                           it->second.axis != joint->axis;
        if (stale) BuildJoint(*joint, a->body.get(), b ? b->body.get() : nullptr);
        DriveJoint(*joint, *builtJoints_[joint].constraint, dt);
    }
}

// The order matters: DetectChanges may replace bodies, so joints are refreshed after it, and
// SyncIn then gives Bullet the poses before it simulates.
void PhysicsWorld::Impl::Step(float dt) {
    if (dt <= 0.0f) return;
    DetectChanges();
    RefreshJoints(dt);
    SyncIn(dt);
    // Walks a copy, so a listener may add or remove listeners during the call.
    for (StepListener* l : std::vector<StepListener*>(listeners_)) l->BeforeStep(dt);
    // Zero substeps makes Bullet advance by exactly dt, without saving up or interpolating time.
    world_->stepSimulation(dt, 0);
    SyncOut();
    for (StepListener* l : std::vector<StepListener*>(listeners_)) l->AfterStep();
    // Contacts come last, so whatever they call sees the transforms SyncOut wrote.
    contacts_.Update(*dispatcher_, [this](const btCollisionObject* o, int child) { return ColliderOf(o, child); });
}

}  // namespace bw
