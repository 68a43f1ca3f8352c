#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Camera;
class KnifeControl;
class RectTransform;

// On the knife's move buttons: turns their arrows to point, on the screen, the way a press moves the knife
// in its current direction and view (the upright knife's step is seen slanted, the flat knife's is upward).
class MoveButtonArrows : public Cloneable<MoveButtonArrows> {
public:
    Ref<KnifeControl> Knife;
    Ref<Camera> Cam;
    // The arrows as drawn point up (forward) and down (back).
    Ref<RectTransform> FrontArrow, BackArrow;

    // The arrows' turn, degrees counter-clockwise from straight up, for a step seen as `screenStep` pixels.
    static float ArrowTurn(const glm::vec2& screenStep);

protected:
    void LateUpdate() override;
};

}  // namespace bw
