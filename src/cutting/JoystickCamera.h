#pragma once
#include <glm/glm.hpp>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Camera;
class GameController;
class KnifeControl;
class Transform;
class UIController;
class VirtualJoystick;

// Orbits the main camera around the toy it is attached to, at a fixed distance with a free yaw and a
// bounded pitch; every update re-aims the knife for the current cutting direction.
class JoystickCamera : public Component {
public:
    float Y_ANGLE_MIN = 25.0f;
    float Y_ANGLE_MAX = 85.0f;
    Ref<VirtualJoystick> Joystick;
    Ref<Camera> Cam;
    Ref<Transform> CamTransform;
    Ref<GameController> GC;
    float distance = 12.75f;
    float currentX = 0.0f;   // yaw, degrees, unbounded
    float currentY = 55.0f;  // pitch, degrees
    float sensitivityX = 0.75f;
    float sensitivityY = 0.75f;
    float PaintingZoomYCoeff = 1.6f;
    bool IsJoystickHeld = false;
    RoutineHandle UpdateCR;
    RoutineHandle PaintingCamMoveCR;
    Ref<KnifeControl> Knife;
    Ref<UIController> UI;
    // Viewport point (x, y in 0..1) where the resting horizontal knife is seen, below the toy and clear of
    // the joystick; the depth (units) is used only when the view cannot see the knife's height there.
    glm::vec3 ViewportPos{0.42f, 0.31f, 9.5f};
    bool InPaintingMode = false;
    bool UpdateSSCamera = false;

    static constexpr float kKnifeYawOffset = 30.0f;

    void GetReferences();
    // Three updates without joystick input.
    void UpdateCameraShort();
    // Updates now and every frame while the joystick is held.
    void UpdateCameraHold();
    void PaintingMode(bool EnablePaintCam);
    // The horizontal knife's rest point: seen at ViewportPos of the view, at the knife's target height.
    glm::vec3 GetAngledPos_H();
    // Folds into [-360, 360], then clamps to [min, max].
    static float ClampAngle(float angle, float min, float max);
    // Where the orbit puts the camera around `target`: pitch and yaw in degrees, `distance` away.
    static glm::vec3 OrbitPosition(glm::vec3 target, float pitch, float yaw, float distance);
    void Update_CameraActual(bool Initializing);

private:
    Routine HoldLoop();
    Routine PaintingCamMove(glm::vec3 from, glm::vec3 to);
    void ReAimKnife();
};

}  // namespace bw
