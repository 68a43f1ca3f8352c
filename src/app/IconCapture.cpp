/*
 * Passes the scene's capture requests straight on to the program's GameApp and returns its answers
 * unchanged; App must be set before the first call.
 */
#include "app/IconCapture.h"

#include "app/GameApp.h"

namespace bw {

bool IconCapture::RenderCameraTarget(Texture& target) { return App->RenderCameraTarget(target); }

SnapshotProgress IconCapture::DrawNow(Scene& scene, Camera& camera, std::span<const TexturePtr> targets,
                                      std::span<const glm::vec4> backgrounds) {
    return App->DrawNow(scene, camera, targets, backgrounds);
}

bool IconCapture::TryReadBack(Texture& renderTexture) { return App->TryReadBack(renderTexture); }

}  // namespace bw
