#pragma once
#include <glm/glm.hpp>

namespace bw {

// A plane as a unit normal and a distance: points x on it satisfy dot(normal, x) == distance.
// The side the normal points to is the "upper" side of a slice.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    // Normalises `normal` (and scales `distance` with it); a zero normal gives an invalid plane.
    Plane(const glm::vec3& normal, float distance);
    static Plane FromPointNormal(const glm::vec3& point, const glm::vec3& normal);

    // Positive on the upper side, in mesh units.
    float SignedDistance(const glm::vec3& point) const { return glm::dot(normal, point) - distance; }
    // This plane, given in the space that `localToWorld` maps to, in that matrix's local space (an affine
    // matrix, scale and shear allowed): how a world cut reaches a mesh's own vertices.
    Plane ToLocal(const glm::mat4& localToWorld) const;
    // False for a zero or non-finite normal or distance; slicing by an invalid plane cuts nothing.
    bool IsValid() const;
};

}  // namespace bw
