#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/InterfaceLayers.h"
#include "platform/render/SnapshotProgress.h"
#include "platform/render/Texture.h"

namespace bw {

class Camera;

// Counts of the last rendered frame.
struct RenderStats {
    int drawCalls = 0;  // every pass: shadows, cameras, sky, interface
    int shadowDrawCalls = 0;
    int canvasDrawCalls = 0;
    int meshUploads = 0;     // since the backend started
    int textureUploads = 0;  // since the backend started
    int reflectionDrawCalls = 0;
    glm::ivec2 pictureSize{0};  // of the camera picture stretched onto the screen; 0 when none was
};

// Draws the scene's cameras and then the interface. Chosen once at start-up: GL or null.
class RenderBackend : public EngineSystem {
public:
    // Fills the interface drawing of a frame for a target of the given pixel size; called once per frame
    // rendered (screen or texture), before the cameras draw.
    using InterfaceBuilder = std::function<void(InterfaceLayers& layers, glm::ivec2 targetSizePx)>;
    void SetInterface(InterfaceBuilder builder) { interface_ = std::move(builder); }
    // An interface of the overlay alone.
    using OverlayBuilder = std::function<void(DrawList2D& list, glm::ivec2 targetSizePx)>;
    void SetOverlay(OverlayBuilder builder);

    // Renders a full frame into target (its current size) and reads the pixels back into it.
    // False when this backend cannot draw.
    virtual bool RenderToTexture(Scene& scene, Texture& target) = 0;
    // What a frame draws into the cameras' render textures, without the screen; ReadBack then has their
    // pixels. False when this backend cannot draw.
    virtual bool RenderCameraTargets(Scene& /*scene*/) { return false; }
    // Copies what cameras drew into a render texture into its pixels (for PNG encoding).
    virtual bool ReadBack(Texture& renderTexture) = 0;
    // One camera alone into each target over its background colour (SceneCapture::DrawNow): its
    // shadows first, then a picture a frame once they are done, so that nothing waits for the GPU and no
    // frame does much; the pixels then come through TryReadBack. Failed when this backend cannot draw.
    virtual SnapshotProgress DrawCameraTargets(Scene& /*scene*/, Camera& /*camera*/,
                                               std::span<const TexturePtr> /*targets*/,
                                               std::span<const glm::vec4> /*backgrounds*/) {
        return SnapshotProgress::Failed;
    }
    // ReadBack without waiting: false (nothing copied) while the GPU has not finished that texture.
    virtual bool TryReadBack(Texture& /*renderTexture*/) { return false; }
    // A frame of screen size rendered off-screen and written as PNG; false and a log line on failure.
    bool WriteScreenshot(Scene& scene, const std::string& path);
    virtual RenderStats stats() const { return {}; }
    // Whether the last Render drew: a frame that would look as the one before is left undrawn, and the
    // window keeps showing that one. Invalidate makes the next Render draw (the window was uncovered).
    bool drewLastFrame() const { return drewLastFrame_; }
    void Invalidate() { invalidated_ = true; }

protected:
    void BuildInterface(InterfaceLayers& layers, glm::ivec2 size) const {
        if (interface_) interface_(layers, size);
    }

    bool drewLastFrame_ = true;
    bool invalidated_ = true;

private:
    InterfaceBuilder interface_;
};

// Draws nothing: headless runs and tests.
class NullRenderBackend : public RenderBackend {
public:
    bool RenderToTexture(Scene& scene, Texture& target) override;
    bool ReadBack(Texture& renderTexture) override;
};

}  // namespace bw
