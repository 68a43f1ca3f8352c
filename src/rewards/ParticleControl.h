#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Ref.h"

namespace bw {

class RectTransform;

// Starts a coin flight from anywhere: the first coin flight of the scene plays it.
class ParticleControl {
public:
    // pos: on the flight's plane (x, y).
    static void PlayControlParticles(glm::vec2 pos, Ref<RectTransform> targetUI);
};

}  // namespace bw
