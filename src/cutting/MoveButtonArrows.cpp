/*
 * Projects the knife's position and the end of its forward step to the screen, then turns both
 * arrows to that direction.
 */
#include "cutting/MoveButtonArrows.h"

#include <cmath>

#include "cutting/KnifeControl.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace bw {

// A step of (0, 10) gives 0 degrees, and (10, 0) gives -90.
float MoveButtonArrows::ArrowTurn(const glm::vec2& screenStep) {
    return glm::degrees(std::atan2(screenStep.y, screenStep.x)) - 90.0f;
}

void MoveButtonArrows::LateUpdate() {
    if (!Knife || !Cam || !FrontArrow || !BackArrow) return;
    const glm::vec3 at = Knife->transform().position();
    const glm::vec2 step =
        glm::vec2(Cam->WorldToScreenPoint(at + Knife->ForwardStep())) - glm::vec2(Cam->WorldToScreenPoint(at));
    // Seen end-on, a step has no usable direction, so the arrows keep their last turn.
    if (glm::dot(step, step) < 1e-6f) return;
    const float turn = ArrowTurn(step);
    FrontArrow->SetLocalEulerAngles({0.0f, 0.0f, turn});
    BackArrow->SetLocalEulerAngles({0.0f, 0.0f, turn});
}

}  // namespace bw
