#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace bw {

enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// Looks along its transform's +Z. Cameras draw in increasing depth; each draws the renderers whose
// layer bit is in cullingMask, and the interface canvases that are set to draw through it. With a
// targetTexture it draws into that texture instead of the screen and the texture's pixels hold the
// picture after the frame.
class Camera : public Cloneable<Camera> {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the vertical extent, world units
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    CameraClear clearFlags = CameraClear::Sky;
    glm::vec4 backgroundColor{0.85f, 0.9f, 1.0f, 1.0f};
    float depth = 0.0f;
    uint32_t cullingMask = 0xFFFFFFFFu;
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport as fractions of the target: x, y, width, height
    TexturePtr targetTexture;
    // Draws after the screen's interface overlay, so that what it sees shows in front of the interface.
    bool drawsOverInterface = false;
    // Multisampling of the picture this camera draws off-screen (see LowerResCameraRTX).
    bool allowMSAA = true;

    // Pixel size of what this camera draws into (the screen or its target texture).
    glm::ivec2 TargetSize() const;
    glm::ivec4 PixelViewport() const;  // x, y, width, height
    // The same for a target of another size (a screenshot of a different size than the screen).
    glm::ivec4 PixelViewport(glm::ivec2 targetSize) const;
    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    // Pixels with the origin at the bottom left of the target; z of the result is the view depth.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    Ray ScreenPointToRay(const glm::vec2& pixel) const;

    // The enabled camera tagged "MainCamera", else the first enabled one; null when there is none.
    static Camera* Main(const Scene& scene);
};

}  // namespace bw
