#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/gl/GlDrawItem.h"
#include "platform/render/gl/GlDrawPart.h"
#include "platform/render/gl/GlShaderLibrary.h"
#include "platform/render/gl/GlTextureCache.h"

namespace bw::gl {

// A camera's view mirrored in a plane (planar reflections): dot(plane.xyz, p) + plane.w = 0 on the
// mirror. The mirror's own layer and whatever lies wholly behind the plane are left out.
struct MirrorView {
    glm::vec4 plane{0.0f, 1.0f, 0.0f, 0.0f};
    int hiddenLayer = -1;
};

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
    // Returns the draw calls made. A part after the first draws over what the earlier ones drew, unclear.
    int DrawCamera(const Camera& camera, glm::ivec2 targetSize, const std::vector<DrawItem>& items,
                   const LightingUniforms& lighting, const BetweenPasses& betweenPasses = nullptr, DrawPart part = {});
    // Builds the programs the items are drawn with, which a first draw would otherwise build.
    void PreparePrograms(const std::vector<DrawItem>& items);
    // The parts of at most `indicesPerPart` indices that the camera's view of `items` makes.
    int PartsFor(const Camera& camera, glm::ivec2 targetSize, const std::vector<DrawItem>& items,
                 size_t indicesPerPart);
    // The next DrawCamera calls see the scene in this mirror; null for the plain view again.
    void SetMirror(const MirrorView* mirror) { mirror_ = mirror ? std::optional<MirrorView>(*mirror) : std::nullopt; }

private:
    struct Surfaces {
        std::vector<const DrawItem*> opaque, transparent;
    };
    // What the camera sees, in drawing order, each batch once.
    Surfaces Visible(const Camera& camera, const ViewUniforms& view, const std::vector<DrawItem>& items);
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
    std::optional<MirrorView> mirror_;
};

}  // namespace bw::gl
