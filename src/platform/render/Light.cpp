#include "platform/render/Light.h"

#include "platform/scene/Scene.h"

namespace bw {

glm::vec3 Light::Direction() const { return glm::normalize(transform().forward()); }

Light* Light::Sun(const Scene& scene) {
    for (Light* light : scene.FindObjectsOfType<Light>()) {
        if (light->enabled()) return light;
    }
    return nullptr;
}

}  // namespace bw
