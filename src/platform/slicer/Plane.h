#pragma once
#include <cstdint>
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

// 1 above the plane, -1 below, 0 within `epsilon` of it, for a signed distance as SignedDistance gives it.
inline int8_t SideOf(float distance, float epsilon) {
    return distance > epsilon ? int8_t{1} : (distance < -epsilon ? int8_t{-1} : int8_t{0});
}

// Where an edge whose ends lie on either side of a plane meets it: `t` of the way from end `first` (0 for a,
// 1 for b) to the other. The ends are taken in position order, so every copy of an edge (both triangles,
// both sides of a uv seam, a cut face's outline) gets a bit-identical point.
struct EdgeCrossing {
    int first;
    float t;
    glm::vec3 position;
};
// `da` and `db`: the ends' signed distances from the plane.
EdgeCrossing CrossEdge(const glm::vec3& a, float da, const glm::vec3& b, float db);

}  // namespace bw
