#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace bw {

enum class SdfKind {
    Sphere,
    Box,
    Capsule,
    Cylinder,
    Torus,
    Cone,
    Ellipsoid,
    Transform,
    MirrorX,
    Union,
    Subtract,
    Intersect,
    Paint
};

// One node of an Sdf tree. Nodes are immutable once built and shared between trees.
struct SdfNode {
    SdfKind kind = SdfKind::Sphere;
    int slot = 0;
    // Primitive parameters; their meaning depends on the kind (see SdfShapes.cpp).
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float r0 = 0.0f;
    float r1 = 0.0f;
    float r2 = 0.0f;
    // Blend width of an operation.
    float k = 0.0f;
    // Transform: local point = inverseRotation * (p - offset) / scale.
    glm::mat3 rotation{1.0f};
    glm::mat3 inverseRotation{1.0f};
    glm::vec3 offset{0.0f};
    float scale = 1.0f;
    std::shared_ptr<const SdfNode> left;
    std::shared_ptr<const SdfNode> right;
    // The surface lies in this sphere and in this box; outside the sphere the field is at least the
    // distance to it, which lets unions skip far-away parts.
    glm::vec3 boundCenter{0.0f};
    float boundRadius = 0.0f;
    Bounds box;
};

}  // namespace bw
