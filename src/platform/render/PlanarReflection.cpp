/*
 * Keeps the materials of the MeshRenderer on the same object supplied with the mirrored picture,
 * and takes the keyword off them again when the component is disabled; the plane and the frame
 * test are worked out on demand.
 */
#include "platform/render/PlanarReflection.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace bw {

PlanarReflection::PlanarReflection() {
    target->name = "PlanarReflection";
    target->renderTexture = true;
}

glm::vec4 PlanarReflection::WorldPlane() const {
    const glm::vec3 normal = transform().up();
    // For a surface at height 2 facing +Y this is (0, 1, 0, -2).
    return {normal, -glm::dot(normal, transform().position())};
}

// The max keeps 0 and negative settings out of the modulo and treats them as every frame.
bool PlanarReflection::DueInFrame(long long frame) const { return frame % std::max(renderEveryNthFrame, 1) == 0; }

void PlanarReflection::EquipSurface() {
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    for (const MaterialPtr& material : renderer->materials) {
        if (!material) continue;
        material->EnableKeyword(kKeyword);
        material->SetTexture(kTextureProperty, target);
        material->SetFloat(kWavesProperty, waves);
    }
}

void PlanarReflection::OnDisable() {
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    for (const MaterialPtr& material : renderer->materials) {
        if (material) material->DisableKeyword(kKeyword);
    }
}

}  // namespace bw
