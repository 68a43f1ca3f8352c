#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace bw {

// Moves its object at a constant velocity (units per second).
class Movement : public Component {
public:
    glm::vec3 movementVector{0.0f};

protected:
    void Update() override;
};

}  // namespace bw
