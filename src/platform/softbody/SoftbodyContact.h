#pragma once
#include <glm/glm.hpp>

namespace bw {

class Collider;
class Softbody;

// One particle touching a collider after a step. Transient: valid during the solver's event only.
struct SoftbodyContact {
    float distance = 0.0f;  // from the particle's surface to the collider; negative inside
    int particle = -1;      // index into the body's particles
    Softbody* body = nullptr;
    Collider* other = nullptr;
    glm::vec3 point{0.0f};   // the particle, world space
    glm::vec3 normal{0.0f};  // from the collider towards the particle
};

}  // namespace bw
