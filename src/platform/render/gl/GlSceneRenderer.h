#pragma once
#include <functional>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/gl/GlDrawItem.h"
#include "platform/render/gl/GlShaderLibrary.h"
#include "platform/render/gl/GlTextureCache.h"

namespace bw::gl {

// Draws what one camera sees into the bound framebuffer: clear, sky, opaque surfaces by render queue,
// then transparent ones from back to front.
class GlSceneRenderer {
public:
    GlSceneRenderer(GlShaderLibrary& shaders, GlTextureCache& textures) : shaders_(shaders), textures_(textures) {}
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // Drawn between the opaque and the transparent surfaces, with the camera's view and projection;
    // returns its draw calls.
    using BetweenPasses = std::function<int(const glm::mat4& viewProj)>;
    // Returns the draw calls made.
    int DrawCamera(const Camera& camera, glm::ivec2 targetSize, const std::vector<DrawItem>& items,
                   const LightingUniforms& lighting, const BetweenPasses& betweenPasses = nullptr);

private:
    void Clear(const Camera& camera);
    int DrawSky(const ViewUniforms& view, const LightingUniforms& lighting);
    int DrawItems(const std::vector<const DrawItem*>& items, const ViewUniforms& view,
                  const LightingUniforms& lighting);
    void ApplyRenderState(const Material& material);

    GlShaderLibrary& shaders_;
    GlTextureCache& textures_;
    MaterialPtr defaultSky_;
    GLuint emptyVao_ = 0;
    bool reportedSkyShader_ = false;
};

}  // namespace bw::gl
