#pragma once
#include <GLES3/gl3.h>

#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "platform/render/gl/GlProgram.h"

namespace bw::gl {

// How the picture reaches the screen.
struct PresentSettings {
    glm::ivec4 screenViewport{0};  // x, y, width, height on the screen framebuffer
    bool linear = true;            // bilinear stretch, else nearest pixel
    bool ambientOcclusion = false;
    bool postEffects = false;
    // The camera's projection, to rebuild view positions from depth for the ambient occlusion.
    float nearPlane = 0.1f;
    float farPlane = 100.0f;
    glm::vec2 tanHalfFov{1.0f};  // x across (times the aspect), y up
};

// A camera's picture drawn off-screen, smaller than the screen and multisampled when asked, then
// stretched onto the screen; ambient occlusion and the vignette are applied on the way.
class GlCameraPicture {
public:
    GlCameraPicture();
    ~GlCameraPicture();
    GlCameraPicture(const GlCameraPicture&) = delete;
    GlCameraPicture& operator=(const GlCameraPicture&) = delete;

    // Binds a framebuffer of this size to draw the camera into; false (logged) when the driver refuses.
    bool Begin(glm::ivec2 size, int samples);
    // Resolves what was drawn since Begin and draws it into `screenFramebuffer`. Returns the draw calls.
    int Present(GLuint screenFramebuffer, const PresentSettings& settings);
    glm::ivec2 size() const { return size_; }

private:
    struct Target {
        GLuint framebuffer = 0;
        GLuint colour = 0;  // texture, or a renderbuffer when multisampled
        GLuint depth = 0;   // likewise
    };
    bool Allocate(glm::ivec2 size, int samples);
    void Free();
    void ResolveDrawing(bool withDepth);
    void DrawOcclusion(const PresentSettings& settings);
    GlProgram* PresentProgram(const PresentSettings& settings);
    void DrawFullScreen();

    Target multisampled_;  // only with samples > 1
    Target resolved_;      // textures: what the stretch reads
    Target occlusion_;     // one channel: how open each pixel is
    glm::ivec2 size_{0};
    int samples_ = 0;
    std::unique_ptr<GlProgram> occlusionProgram_;
    // By ambient occlusion (bit 0) and post effects (bit 1); built on first use.
    std::array<std::unique_ptr<GlProgram>, 4> presentPrograms_;
    GLuint emptyVao_ = 0;
};

}  // namespace bw::gl
