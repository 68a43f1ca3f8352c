/*
 * Scans the mesh's vertices one by one in the object's local space and converts only the winner
 * back to world space.
 */
#include "cutting/NearestPointOnMesh.h"

#include <limits>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace bw {

glm::vec3 NearestPointOnMesh::NearestVertexTo(const glm::vec3& point, const GameObject& Object) {
    const Transform& t = Object.transform();
    const auto* renderer = Object.GetComponent<MeshRenderer>();
    // Leaving here on an empty vertex list matters: the loop would otherwise leave nearest null
    // for the final dereference.
    if (!renderer || !renderer->mesh || renderer->mesh->positions.empty()) return t.position();
    const glm::vec3 local = t.InverseTransformPoint(point);
    const glm::vec3* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const glm::vec3& v : renderer->mesh->positions) {
        const float distSqr = DistanceSqr(v, local);
        if (distSqr < best) {
            best = distSqr;
            nearest = &v;
        }
    }
    return t.TransformPoint(*nearest);
}

}  // namespace bw
