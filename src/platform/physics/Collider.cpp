/*
 * Builds a fresh ColliderShape from a collider's current fields on each call, so a later
 * description can be compared with an earlier one to notice changed settings.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace bw {

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

ColliderShape BoxCollider::Describe() const {
    // The kind is left alone because Box is the default.
    ColliderShape shape;
    shape.center = center;
    shape.size = size;
    return shape;
}

ColliderShape SphereCollider::Describe() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

ColliderShape MeshCollider::Describe() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    shape.mesh = sharedMesh;
    // A new version makes two descriptions differ even when both point to the same mesh.
    shape.meshVersion = sharedMesh ? sharedMesh->version : 0;
    shape.convex = convex;
    shape.maxMovingTriangles = maxMovingTriangles;
    return shape;
}

}  // namespace bw
