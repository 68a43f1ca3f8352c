#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Camera;
class CanvasGroup;
class RectTransform;

// Keeps a tip's pointing hand beside the thing the tip is about, never over it: just outside the side
// `Side` of a control's rectangle, or beside a scene object as the camera shows it. The hand's picture is
// the one that points back along -Side. It hides while its target is hidden. Canvas units of the reference
// layout.
class TipPointer : public Cloneable<TipPointer> {
public:
    // An interface control, or else a scene object seen through ViewCamera.
    Ref<RectTransform> Target;
    Ref<Transform> WorldTarget;
    Ref<Camera> ViewCamera;
    glm::vec3 WorldOffset{0.0f};  // world units from the scene object's position
    glm::vec2 Side{0.0f, -1.0f};  // unit: where the hand stands, seen from the target
    float Gap = 12.0f;

    // The point the hand's tip touches, in canvas units; false while the target cannot be seen.
    bool TargetPoint(glm::vec2& point) const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<CanvasGroup> group_;
};

}  // namespace bw
