/*
 * Derives triangle counts, bounds and smooth normals from a mesh's vertex and index arrays.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace bw {

size_t Mesh::TriangleCount() const {
    size_t count = 0;
    for (const auto& sub : subMeshes) count += sub.size() / 3;
    return count;
}

Bounds Mesh::ComputeBounds() const {
    Bounds b;
    if (positions.empty()) return b;
    // Starting from a real vertex keeps the origin out of the box: vertices from x = 5 to 7 give 5
    // to 7, not 0 to 7.
    b.min = b.max = positions.front();
    for (const auto& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (const auto& sub : subMeshes) {
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            const glm::vec3& a = positions[sub[i]];
            const glm::vec3& b = positions[sub[i + 1]];
            const glm::vec3& c = positions[sub[i + 2]];
            glm::vec3 n = glm::cross(b - a, c - a);  // length is twice the area: the weight
            normals[sub[i]] += n;
            normals[sub[i + 1]] += n;
            normals[sub[i + 2]] += n;
        }
    }
    for (auto& n : normals) {
        float len = glm::length(n);
        // The sum is near zero for a vertex that no triangle uses or whose faces cancel out; it
        // gets straight up instead of a division by zero.
        n = len > 1e-20f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    MarkChanged();
}

}  // namespace bw
