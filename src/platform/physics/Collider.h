#pragma once
#include "platform/physics/ColliderShape.h"
#include "platform/physics/WorldMember.h"

namespace bw {

class Rigidbody;

// A shape in the physics world. Without a Rigidbody on its object it is static (it still follows its
// transform when moved). A trigger reports overlaps and never pushes. Settings are read every physics step.
class Collider : public WorldMember<Collider> {
public:
    Collider() = default;
    Collider(const Collider& other) : WorldMember(other), isTrigger(other.isTrigger) {}

    bool isTrigger = false;

    uint8_t ContactCallsAnswered() const override { return kNoContactCalls; }
    // The enabled Rigidbody on the same object, or null.
    Rigidbody* attachedRigidbody() const;
    // The shape in object space (the transform's scale is applied by the world).
    virtual ColliderShape Describe() const = 0;
};

// An axis-aligned box in object space.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    ColliderShape Describe() const override;
};

class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    ColliderShape Describe() const override;
};

// Triangles of a mesh. Convex: the hull of its vertices. Non-convex: the triangles themselves, as a static
// tree when no body moves it, or as a moving triangle shape on a Rigidbody (slower, but pieces need it).
class MeshCollider : public Cloneable<MeshCollider, Collider> {
public:
    MeshPtr sharedMesh;
    bool convex = false;
    // Non-convex on a body: collide through a reduced copy of the mesh of about this many triangles
    // (0: every triangle). Ray hits on such a collider then name no triangle.
    size_t maxMovingTriangles = 0;
    ColliderShape Describe() const override;
};

}  // namespace bw
