/*
 * Converts between world space, clip space and target pixels for one camera. The viewport comes
 * from the target's size and the rect fractions, the aspect ratio comes from the viewport, and the
 * projection uses that aspect unless the caller passes another. Screen conversions in both
 * directions go through these same matrices, so they agree with each other.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Application.h"
#include "platform/scene/Scene.h"

namespace bw {

namespace {
constexpr float kMinNearPlane = 1e-4f;
constexpr float kMinDepthRange = 1e-3f;
constexpr float kMinFieldOfView = 0.1f;  // degrees
constexpr float kMaxFieldOfView = 179.0f;
}  // namespace

glm::ivec2 Camera::TargetSize() const {
    if (targetTexture) return {targetTexture->width, targetTexture->height};
    return Application::screenSize;
}

glm::ivec4 Camera::PixelViewport() const { return PixelViewport(TargetSize()); }

glm::ivec4 Camera::PixelViewport(glm::ivec2 targetSize) const {
    const glm::vec2 size(targetSize);
    const glm::ivec2 origin = glm::ivec2(glm::round(glm::vec2(rect.x, rect.y) * size));
    const glm::ivec2 extent = glm::ivec2(glm::round(glm::vec2(rect.z, rect.w) * size));
    // At least one pixel each way keeps Aspect and ScreenPointToRay from dividing by zero. A rect
    // of (0.5, 0, 0.5, 1) on a 1280 by 720 target gives (640, 0, 640, 720).
    return {origin, glm::max(extent, glm::ivec2(1))};
}

float Camera::Aspect() const {
    const glm::ivec4 vp = PixelViewport();
    return static_cast<float>(vp.z) / static_cast<float>(vp.w);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // Built from position and rotation only, so the transform's scale does not stretch the view.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // A zero near plane or an empty depth range would make the matrix singular.
    const float nearPlane = std::max(nearClipPlane, kMinNearPlane);
    const float farPlane = std::max(farClipPlane, nearPlane + kMinDepthRange);
    if (orthographic) {
        const float h = orthographicSize;
        // The size is half the height, so 5 at aspect 2 spans 20 by 10 world units.
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    }
    const float fov = glm::radians(std::clamp(fieldOfView, kMinFieldOfView, kMaxFieldOfView));
    return glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 viewPos = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * viewPos;
    // In perspective w is the view depth, so a point level with the camera has no projection and
    // lands at the viewport's centre. Callers must check the returned depth, since points behind
    // the camera also get pixel coordinates.
    const glm::vec2 ndc = clip.w != 0.0f ? glm::vec2(clip) / clip.w : glm::vec2(0.0f);
    const glm::ivec4 vp = PixelViewport();
    const glm::vec2 px = glm::vec2(vp.x, vp.y) + (ndc * 0.5f + 0.5f) * glm::vec2(vp.z, vp.w);
    return {px, viewPos.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& pixel) const {
    const glm::ivec4 vp = PixelViewport();
    const glm::vec2 ndc = (pixel - glm::vec2(vp.x, vp.y)) / glm::vec2(vp.z, vp.w) * 2.0f - 1.0f;
    // Unprojecting the pixel at both ends of the depth range, -1 and 1, serves perspective and
    // orthographic cameras alike. The ray starts on the near plane, not at the camera.
    const glm::mat4 inv = glm::inverse(ProjectionMatrix() * ViewMatrix());
    glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

Camera* Camera::Main(const Scene& scene) {
    // Remembers the first camera met while the search goes on for a tagged one.
    Camera* first = nullptr;
    for (Camera* camera : scene.ActiveComponentsOf<Camera>()) {
        if (camera->gameObject().tag == "MainCamera") return camera;
        if (!first) first = camera;
    }
    return first;
}

}  // namespace bw
