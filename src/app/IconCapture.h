#pragma once
#include "core/links/SceneCapture.h"
#include "platform/scene/Component.h"

namespace bw {

class GameApp;

// The icon camera's pictures, drawn by the program's renderer.
class IconCapture : public Component, public SceneCapture {
public:
    GameApp* App = nullptr;  // outlives the scene

    bool RenderCameraTarget(Texture& target) override;
    SnapshotProgress DrawNow(Scene& scene, Camera& camera, std::span<const TexturePtr> targets,
                             std::span<const glm::vec4> backgrounds) override;
    bool TryReadBack(Texture& renderTexture) override;
};

}  // namespace bw
