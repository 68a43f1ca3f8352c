#pragma once
#include <glm/glm.hpp>
#include <span>

#include "platform/render/SnapshotProgress.h"
#include "platform/render/Texture.h"

namespace bw {

class Camera;
class Scene;

// Pictures the game takes of its own scene: a whole frame at once (the selection buttons' pictures, once),
// or one camera's pictures drawn when asked and read back once the drawing is done, so that neither stalls
// the frame that asks (the gallery's icons). The program implements it where its renderer lives.
class SceneCapture {
public:
    // Draws now what a frame draws into the cameras' target textures (not the screen), and reads `target`'s
    // pixels back. False when nothing can be drawn here.
    virtual bool RenderCameraTarget(Texture& target) = 0;
    // Draws the camera alone (no screen, no interface) into each target over its background colour, of a
    // still scene (the camera's own target and background are kept), a step a call: the first makes the
    // shadows and answers Pending; asked again in the next frames, it draws one target a frame once the
    // shadows are done, and answers Drawn with the last. Failed when nothing can be drawn.
    virtual SnapshotProgress DrawNow(Scene& scene, Camera& camera, std::span<const TexturePtr> targets,
                                     std::span<const glm::vec4> backgrounds) = 0;
    // Copies what was last drawn into the texture into its pixels once the drawing has finished; false
    // (nothing copied) while it has not.
    virtual bool TryReadBack(Texture& renderTexture) = 0;

protected:
    ~SceneCapture() = default;
};

}  // namespace bw
