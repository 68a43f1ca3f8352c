#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace bw {

// Sways an interface element about where it started. Each sibling is `offset` radians further along
// the wave, so neighbours with the same settings move out of phase.
class SinMove : public Cloneable<SinMove> {
public:
    glm::vec2 magnitude{0.0f};  // interface units
    float frequency = 0.0f;     // radians per second of game time
    float offset = 0.0f;        // radians per sibling position
    glm::vec2 initialPos{0.0f};
    Ref<RectTransform> rt;  // the element's own rectangle when not set

protected:
    void Start() override;
    void Update() override;
};

}  // namespace bw
