/*
 * Builds planes, moves them into local space and finds where edges cross them. The constructor
 * normalises for the other functions and turns an unusable normal into zero, which IsValid
 * refuses.
 */
#include "platform/slicer/Plane.h"

#include <cmath>

namespace bw {
namespace {

bool PositionLess(const glm::vec3& a, const glm::vec3& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

}  // namespace

Plane::Plane(const glm::vec3& n, float d) {
    float length = glm::length(n);
    if (length > 0.0f && std::isfinite(length)) {
        normal = n / length;
        distance = d / length;
    } else {
        normal = glm::vec3(0.0f);
        distance = d;
    }
}

Plane Plane::FromPointNormal(const glm::vec3& point, const glm::vec3& n) {
    Plane plane(n, 0.0f);
    plane.distance = glm::dot(plane.normal, point);
    return plane;
}

// With world = L * local + t: dot(n, L * x + t) = d  <=>  dot(transpose(L) * n, x) = d - dot(n, t).
Plane Plane::ToLocal(const glm::mat4& localToWorld) const {
    const glm::mat3 linear(localToWorld);
    const glm::vec3 offset(localToWorld[3]);
    // Scale changes the normal's length, so the constructor normalises again: with uniform scale 2
    // and no offset, distance 6 becomes 3.
    return Plane(glm::transpose(linear) * normal, distance - glm::dot(normal, offset));
}

bool Plane::IsValid() const {
    bool finite =
        std::isfinite(normal.x) && std::isfinite(normal.y) && std::isfinite(normal.z) && std::isfinite(distance);
    return finite && std::abs(glm::dot(normal, normal) - 1.0f) < 1e-3f;
}

// The ends must lie on opposite sides, which keeps the divisor from being zero. With da = 1 and db
// = -3, t is 0.25 from a, or 0.75 from b.
EdgeCrossing CrossEdge(const glm::vec3& a, float da, const glm::vec3& b, float db) {
    if (PositionLess(b, a)) {
        const float t = db / (db - da);
        return {1, t, b + (a - b) * t};
    }
    const float t = da / (da - db);
    return {0, t, a + (b - a) * t};
}

}  // namespace bw
