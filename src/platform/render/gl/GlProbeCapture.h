#pragma once
#include <GLES3/gl3.h>

#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/gl/GlDrawItem.h"
#include "platform/render/gl/GlSceneRenderer.h"
#include "platform/scene/Scene.h"

namespace bw::gl {

// The reflection probe's cube map: six square views from the probe, mip-mapped so that rough surfaces
// read a blurred reflection. Faces are drawn upright in the scene's own frame; the shaders read them with
// z turned round (see kLightingCommon), which is how this frame and the cube map's axes meet.
class GlProbeCapture {
public:
    GlProbeCapture();
    ~GlProbeCapture();
    GlProbeCapture(const GlProbeCapture&) = delete;
    GlProbeCapture& operator=(const GlProbeCapture&) = delete;

    // Draws the probe's six faces when it asks for a capture; returns the draw calls made.
    int Update(ReflectionProbe& probe, const std::vector<DrawItem>& items, const LightingUniforms& lighting,
               GlSceneRenderer& renderer);
    // Fills the reflection fields of lighting from the last capture of `probe`; leaves them off without one.
    void Apply(const ReflectionProbe* probe, LightingUniforms& lighting) const;

private:
    void Resize(int size);

    Scene studio_{"ProbeStudio"};
    Camera* camera_ = nullptr;
    GLuint cube_ = 0;
    GLuint depth_ = 0;
    GLuint framebuffer_ = 0;
    int size_ = 0;
    const ReflectionProbe* captured_ = nullptr;
};

}  // namespace bw::gl
