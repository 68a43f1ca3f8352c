#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "presentation/PlayerInputActions.h"

namespace bw {

class GameController;
class Image;
class Transform;

// The on-screen joystick: a drag on its background image becomes a two-axis input; while held it keeps
// the orbit camera updating every frame. While the stick is at rest the Player map's orbit axes (a game
// pad's left stick, the arrow and WASD keys) turn the view, and so does the mouse wheel over the level.
class VirtualJoystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    PlayerInputActions controls;
    Ref<Image> BgImage;
    Ref<Image> JoystickImg;
    Ref<Image> RaycastBlocker;
    glm::vec3 InputVector{0.0f};  // x and z carry the two axes
    Ref<GameController> GC;
    float PrimaryMultiplier = 1.5f;
    // How far one step of the mouse wheel turns the view, degrees.
    float OrbitStepDegrees = 12.0f;

    void OnPointerDown(const PointerEventData& ped) override;
    void OnDrag(const PointerEventData& ped) override;
    void OnPointerUp(const PointerEventData& ped) override;
    // Axis value for this frame: the drag, else the input action, times PrimaryMultiplier and the frame time.
    float Horizontal() const;
    float Vertical() const;
    // The drag's input for a point p in a w x h rectangle: (2 p.x / w + 1, 0, 2 p.y / h - 1), at most unit length.
    static glm::vec3 InputFor(glm::vec2 p, glm::vec2 size);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Wheel steps of this frame that turn the view: none while the mouse is over the interface.
    float WheelSteps() const;
};

}  // namespace bw
