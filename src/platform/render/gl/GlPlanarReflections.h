#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/gl/GlDrawItem.h"
#include "platform/render/gl/GlSceneRenderer.h"
#include "platform/render/gl/GlTextureCache.h"

namespace bw::gl {

// Draws, for the camera, the mirrored picture of every enabled planar reflection of the scene that is
// due this frame (or has never been drawn), at its scale of `pictureSize`. Returns the draw calls.
int DrawPlanarReflections(const Scene& scene, const Camera& camera, glm::ivec2 pictureSize,
                          const std::vector<DrawItem>& items, const LightingUniforms& lighting,
                          GlSceneRenderer& renderer, GlTextureCache& textures);

}  // namespace bw::gl
