#include "platform/slicer/Plane.h"

#include <cmath>

namespace bw {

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
    return Plane(glm::transpose(linear) * normal, distance - glm::dot(normal, offset));
}

bool Plane::IsValid() const {
    bool finite =
        std::isfinite(normal.x) && std::isfinite(normal.y) && std::isfinite(normal.z) && std::isfinite(distance);
    return finite && std::abs(glm::dot(normal, normal) - 1.0f) < 1e-3f;
}

}  // namespace bw
