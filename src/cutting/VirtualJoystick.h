#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace bw {

class GameController;
class Image;
class Transform;

// The on-screen joystick: a drag on its background image becomes a two-axis input; while held it keeps
// the orbit camera updating every frame. Without a drag the keyboard's arrow keys give the axes.
class VirtualJoystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    Ref<Image> BgImage;
    Ref<Image> JoystickImg;
    Ref<Image> RaycastBlocker;
    glm::vec3 InputVector{0.0f};  // x and z carry the two axes
    Ref<GameController> GC;
    Ref<Transform> CamVertCutMeshComparePoint;
    float PrimaryMultiplier = 1.5f;

    void OnPointerDown(const PointerEventData& ped) override;
    void OnDrag(const PointerEventData& ped) override;
    void OnPointerUp(const PointerEventData& ped) override;
    // Axis value for this frame: the drag, else the keys, times PrimaryMultiplier and the frame time.
    float Horizontal() const;
    float Vertical() const;
    // The drag's input for a point p in a w x h rectangle: (2 p.x / w + 1, 0, 2 p.y / h - 1), at most unit length.
    static glm::vec3 InputFor(glm::vec2 p, glm::vec2 size);
};

}  // namespace bw
