#pragma once
#include <glm/glm.hpp>

namespace bw {

class GameObject;

// The vertex of an object's mesh nearest to a world point.
class NearestPointOnMesh {
public:
    // In world space; the first of equally near vertices; the object's origin when it has no mesh vertices.
    static glm::vec3 NearestVertexTo(const glm::vec3& point, const GameObject& Object);
    // Nearness is judged by squared distance; so are the cuts that compare these points.
    static float DistanceSqr(const glm::vec3& a, const glm::vec3& b) {
        const glm::vec3 d = a - b;
        return glm::dot(d, d);
    }
};

}  // namespace bw
