/*
 * Treats the scene's first active light as the sun, null without one; directions are normalized
 * forward vectors.
 */
#include "platform/render/Light.h"

#include "platform/scene/Scene.h"

namespace bw {

glm::vec3 Light::Direction() const { return glm::normalize(transform().forward()); }

Light* Light::Sun(const Scene& scene) {
    const std::vector<Light*>& lights = scene.ActiveComponentsOf<Light>();
    return lights.empty() ? nullptr : lights.front();
}

}  // namespace bw
