#pragma once
#include <glm/glm.hpp>

namespace bw {

// One cutting plane of a soap block; a cut keeps the part on the normal's side as the upper piece.
struct cPlane {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};

    cPlane() = default;
    cPlane(const glm::vec3& pos, const glm::vec3& norm) : position(pos), normal(norm) {}
};

}  // namespace bw
