#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace bw {

class Camera;
class GameObject;
class ParticleSystem;
class RectTransform;
class Scene;
class Transform;

// Pieces the reward scenes in front of the interface are made of.
namespace reward_parts {

// A lit surface of the rewards.
MaterialPtr Surface(const char* name, glm::vec4 color, float metallic, float gloss);
// A model on `layer` that neither casts nor takes the table's shadows.
GameObject& Model(Scene& scene, Transform* parent, const std::string& name, MeshPtr mesh,
                  std::vector<MaterialPtr> materials, int layer);
// A particle system on `layer` drawing `texture` (a soft dot when null), not playing yet.
ParticleSystem& Effect(Scene& scene, Transform* parent, const std::string& name, int layer, TexturePtr texture);
// A root canvas drawn by `camera` at `planeDistance` in front of it, at the interface's reference size.
// Its pictures take no taps: the interface behind stays usable.
RectTransform& CameraCanvas(Scene& scene, Transform* parent, const std::string& name, Camera* camera,
                            float planeDistance);

}  // namespace reward_parts
}  // namespace bw
