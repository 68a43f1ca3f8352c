#pragma once
#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace bw {

// The models of the rewards, made from simple solids at start-up (they are small): the hidden star, the
// coin, the wooden chest and the present box. Sizes in world units; each model stands on y = 0 unless
// said otherwise, facing -z (towards a camera in front of it).
namespace reward_shapes {

inline constexpr int kWoodSlot = 0;
inline constexpr int kMetalSlot = 1;
inline constexpr int kGrooveSlot = 2;
inline constexpr int kPaperSlot = 0;
inline constexpr int kRibbonSlot = 1;

// A plump five-pointed star centred on the origin, its face towards -z.
MeshPtr Star(float outerRadius, float innerRadius, float thickness);
// A coin: a short cylinder about the z axis with a raised rim, centred on the origin.
MeshPtr Coin(float radius, float thickness);
// The chest's body (wood, metal bands, the grooves between its planks) and its lid, whose hinge lies on the
// lid's origin at the body's back top edge: rotating the lid about x opens it.
MeshPtr ChestBody(const glm::vec3& size);
MeshPtr ChestLid(const glm::vec3& size);
// The present's box (paper and ribbon) and its lid with the bow, the lid resting on the box's top.
MeshPtr PresentBox(float side);
MeshPtr PresentLid(float side);
// The height of the present's lid above the box's floor, where it rests.
float PresentLidHeight(float side);

}  // namespace reward_shapes
}  // namespace bw
