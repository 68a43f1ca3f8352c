#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Ref.h"

namespace bw {

class RectTransform;

// A burst of coins or stars that hangs in the air and then flies to an interface element. The coin
// flight component implements it.
class ParticleFlight {
public:
    // pos: where the burst springs from, in the world the flight is drawn in. The three flags are kept
    // and change nothing of the flight.
    virtual void PlayControlledParticles(glm::vec3 pos, Ref<RectTransform> targetUI, bool isRewardVideo,
                                         bool lvlComplete, bool isMoreCoins) = 0;

protected:
    ~ParticleFlight() = default;
};

}  // namespace bw
