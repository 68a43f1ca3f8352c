#pragma once
#include <memory>

#include "platform/render/RenderBackend.h"

namespace bw {

// The OpenGL ES 3.0 renderer (also WebGL2-compatible shaders). Needs a current context for its whole
// life: the Window's, or an OffscreenGlContext. Each frame: the sun's shadow map, the cameras that draw
// into render textures, the screen cameras in increasing depth, the interface overlay, then the cameras
// that draw over the interface. A camera draws the canvases set to it between its opaque and its
// transparent surfaces.
class GlRenderBackend : public RenderBackend {
public:
    ~GlRenderBackend() override;

    // Null and a log line when the current context cannot run the renderer's shaders.
    static std::unique_ptr<GlRenderBackend> Create();

    // Draws to the window's framebuffer at Application::screenSize; the caller swaps buffers.
    void Render(Scene& scene) override;
    bool RenderToTexture(Scene& scene, Texture& target) override;
    bool RenderCameraTargets(Scene& scene) override;
    bool ReadBack(Texture& renderTexture) override;
    SnapshotProgress DrawCameraTargets(Scene& scene, Camera& camera, std::span<const TexturePtr> targets,
                                       std::span<const glm::vec4> backgrounds) override;
    // Draws a small scene of its own once, with shadows and each kind of surface the toys have, so that the
    // driver's first-use work (Mesa compiles code for every new kind of draw) is done before a real frame
    // needs it: for a renderer made ahead of its first picture, on any thread. Reads nothing of the game.
    void Prewarm();
    bool TryReadBack(Texture& renderTexture) override;
    RenderStats stats() const override;

private:
    struct Impl;
    explicit GlRenderBackend(std::unique_ptr<Impl> impl);
    // The interface and the surfaces a frame of this size shows.
    void CollectFrame(Scene& scene, glm::ivec2 size);
    void DrawFrame(Scene& scene, glm::ivec2 size, unsigned framebuffer);
    // Whether the frame just collected differs from the last one drawn to the screen.
    bool ScreenChanged(const Scene& scene, glm::ivec2 size);
    std::unique_ptr<Impl> impl_;
};

}  // namespace bw
