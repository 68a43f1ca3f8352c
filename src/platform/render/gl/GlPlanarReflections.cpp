/*
 * Refreshes the scene's planar reflections one by one, drawing the camera's items into each target
 * with the renderer in mirror mode. The framebuffer binding is not restored here, so the caller
 * binds its own before drawing on.
 */
#include "platform/render/gl/GlPlanarReflections.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/PlanarReflection.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace bw::gl {

int DrawPlanarReflections(const Scene& scene, const Camera& camera, glm::ivec2 pictureSize,
                          const std::vector<DrawItem>& items, const LightingUniforms& lighting,
                          GlSceneRenderer& renderer, GlTextureCache& textures) {
    int drawCalls = 0;
    for (const PlanarReflection* reflection : scene.ActiveComponentsOf<PlanarReflection>()) {
        const auto* surface = reflection->GetComponent<MeshRenderer>();
        if (!surface || !surface->enabled()) continue;
        Texture& target = *reflection->target;
        // Truncates, with at least one pixel a side: 1280x720 at a scale of 0.25 gives 320x180.
        const glm::ivec2 size =
            glm::max(glm::ivec2(glm::vec2(pictureSize) * reflection->resolutionScale), glm::ivec2(1));
        const bool resized = target.width != size.x || target.height != size.y;
        // A target just resized, or one that TargetOf doesn't find, is drawn even when not due, as
        // it has no picture to keep.
        if (!resized && textures.TargetOf(target) && !reflection->DueInFrame(Time::frameCount)) continue;
        if (resized) target.Resize(size.x, size.y);
        const GpuRenderTarget& gpu = textures.RenderTarget(reflection->target);
        if (!gpu.framebuffer) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
        const MirrorView mirror{reflection->WorldPlane(), reflection->gameObject().layer};
        renderer.SetMirror(&mirror);
        drawCalls += renderer.DrawCamera(camera, gpu.size, items, lighting);
        // The renderer was handed a pointer to the loop's local `mirror`, so it is cleared before
        // that goes out of scope.
        renderer.SetMirror(nullptr);
    }
    return drawCalls;
}

}  // namespace bw::gl
