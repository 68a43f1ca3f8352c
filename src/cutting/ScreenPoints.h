#pragma once
#include <glm/glm.hpp>

namespace bw {

class Camera;

// The world point at screen pixel (x, y) and view depth z of the camera (the inverse of
// Camera::WorldToScreenPoint).
glm::vec3 ScreenToWorldPoint(const Camera& camera, const glm::vec3& screen);
// The same with x and y as fractions (0..1) of the camera's viewport.
glm::vec3 ViewportToWorldPoint(const Camera& camera, const glm::vec3& viewport);

}  // namespace bw
