#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace bw {

enum class LightShadows { None, Soft };

// A directional sun shining along its transform's +Z. The renderer lights with the first enabled one.
class Light : public Cloneable<Light> {
public:
    glm::vec3 color{1.0f, 0.97f, 0.92f};
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.6f;  // 0 no darkening, 1 full
    float shadowBias = 0.002f;    // in shadow-map depth units

    glm::vec3 Direction() const;  // unit, world space, the way the light travels
    static Light* Sun(const Scene& scene);
};

}  // namespace bw
