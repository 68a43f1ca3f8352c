/*
 * Turns screen or viewport positions with a view depth into world points by following the camera's
 * ray.
 */
#include "cutting/ScreenPoints.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace bw {

glm::vec3 ScreenToWorldPoint(const Camera& camera, const glm::vec3& screen) {
    const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 forward = camera.transform().forward();
    const float along = glm::dot(ray.direction, forward);
    // A ray that does not run forward cannot reach the depth, and dividing by it would blow up.
    if (along <= 1e-6f) return ray.origin;
    // Depth is measured along forward, not along the ray: depth 8 with along 0.8 gives t = 10 from
    // the eye.
    const float t = (screen.z - glm::dot(ray.origin - eye, forward)) / along;
    return ray.origin + ray.direction * t;
}

glm::vec3 ViewportToWorldPoint(const Camera& camera, const glm::vec3& viewport) {
    const glm::ivec4 vp = camera.PixelViewport();
    const glm::vec2 pixel = glm::vec2(vp.x, vp.y) + glm::vec2(viewport) * glm::vec2(vp.z, vp.w);
    return ScreenToWorldPoint(camera, {pixel, viewport.z});
}

}  // namespace bw
