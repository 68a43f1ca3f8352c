#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace bw {

// What a collider looks like in its object's space, before the transform's scale. Two equal descriptions
// build the same physics shape.
struct ColliderShape {
    enum class Kind { Box, Sphere, Mesh };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: full extents
    float radius = 0.5f;   // sphere
    MeshPtr mesh;          // mesh: the triangles of every sub-mesh
    uint64_t meshVersion = 0;
    bool convex = false;
    size_t maxMovingTriangles = 0;  // mesh: see MeshCollider

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace bw
