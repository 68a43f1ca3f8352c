/*
 * Picks the material for a sub-mesh, clones the first material on demand and boxes the mesh in
 * world space.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/Transform.h"

namespace bw {

Material* MeshRenderer::MaterialFor(size_t subMesh) const {
    if (materials.empty()) return nullptr;
    // The empty check above must come first, since size() - 1 would wrap round. With 2 materials,
    // sub-mesh 5 uses index 1.
    return materials[std::min(subMesh, materials.size() - 1)].get();
}

Material& MeshRenderer::InstanceMaterial() {
    if (materials.empty()) materials.push_back(std::make_shared<Material>());
    if (!ownsFirstMaterial_ && materials.front()) materials.front() = materials.front()->Clone();
    if (!materials.front()) materials.front() = std::make_shared<Material>();
    ownsFirstMaterial_ = true;
    return *materials.front();
}

Bounds MeshRenderer::WorldBounds() const {
    Bounds local = mesh ? mesh->ComputeBounds() : Bounds{};
    const glm::mat4 m = transform().LocalToWorldMatrix();
    Bounds world;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose max or min on x, y and z, so i = 5 is (max, min, max).
        glm::vec3 corner((i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                         (i & 4) ? local.max.z : local.min.z);
        glm::vec3 p = glm::vec3(m * glm::vec4(corner, 1.0f));
        world.min = i == 0 ? p : glm::min(world.min, p);
        world.max = i == 0 ? p : glm::max(world.max, p);
    }
    return world;
}

}  // namespace bw
