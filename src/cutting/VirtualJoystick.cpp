/*
 * Turns a drag on the joystick picture into InputVector and drives the orbit camera with it. A
 * press and a drag both pass through OnDrag, which maps the pointer with InputFor and then calls
 * the camera's hold update; a release clears the vector. The camera's IsJoystickHeld flag
 * separates the two ways of turning: while it is set, Update leaves the view alone, otherwise
 * keys, pad and wheel act there.
 */
#include "cutting/VirtualJoystick.h"

#include "core/GameController.h"
#include "cutting/JoystickCamera.h"
#include "cutting/SpawnManager.h"
#include "platform/input/Touch.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace bw {

// Expects p.x from -w to 0 and p.y from 0 to h, as measured from a pivot in the lower right
// corner. In a 200 x 200 rectangle (-100, 100) gives zero, and the corner (0, 200) gives (1, 0,
// 1), shortened to about (0.71, 0, 0.71). An empty rectangle gives zero instead of a division by
// zero.
glm::vec3 VirtualJoystick::InputFor(glm::vec2 p, glm::vec2 size) {
    if (size.x <= 0.0f || size.y <= 0.0f) return glm::vec3(0.0f);
    glm::vec3 v{2.0f * p.x / size.x + 1.0f, 0.0f, 2.0f * p.y / size.y - 1.0f};
    if (glm::length(v) > 1.0f) v = glm::normalize(v);
    return v;
}

void VirtualJoystick::OnPointerDown(const PointerEventData& ped) {
    // A press counts as a drag at once, so the stick answers before the finger moves.
    OnDrag(ped);
    if (RaycastBlocker) RaycastBlocker->SetEnabled(true);
    if (JoystickCamera* cam = SpawnManager::OrbitCamera()) cam->IsJoystickHeld = true;
}

void VirtualJoystick::OnDrag(const PointerEventData& ped) {
    RectTransform* rect = BgImage ? BgImage->rectTransform() : nullptr;
    if (rect != nullptr) {
        // The point relative to the rectangle's pivot, in pixels.
        const Rect r = rect->WorldRect();
        const glm::vec2 pivot = r.min() + rect->pivot * r.size();
        InputVector = InputFor(ped.position - pivot, r.size());
        if (JoystickImg) {
            // Full deflection moves the knob a third of the background's size: 100 units on a
            // width of 300.
            const glm::vec2 size = rect->RectSize();
            JoystickImg->rectTransform()->anchoredPosition = {InputVector.x * size.x / 3.0f,
                                                              InputVector.z * size.y / 3.0f};
        }
    }
    if (JoystickCamera* cam = SpawnManager::OrbitCamera()) cam->UpdateCameraHold();
}

void VirtualJoystick::OnPointerUp(const PointerEventData& /*ped*/) {
    InputVector = glm::vec3(0.0f);
    if (JoystickImg) JoystickImg->rectTransform()->anchoredPosition = glm::vec2(0.0f);
    if (RaycastBlocker) RaycastBlocker->SetEnabled(false);
    if (JoystickCamera* cam = SpawnManager::OrbitCamera()) cam->IsJoystickHeld = false;
}

// The fallback is per axis: a drag whose x is exactly 0 still lets the keys supply this one.
float VirtualJoystick::Horizontal() const {
    float v = InputVector.x;
    if (v == 0.0f) v = controls.Player.HorizontalAxis().ReadFloat();
    return v * PrimaryMultiplier * Time::deltaTime;
}

float VirtualJoystick::Vertical() const {
    float v = InputVector.z;
    if (v == 0.0f) v = controls.Player.VerticalAxis().ReadFloat();
    return v * PrimaryMultiplier * Time::deltaTime;
}

void VirtualJoystick::OnEnable() { controls.Player.Enable(); }

void VirtualJoystick::OnDisable() { controls.Player.Disable(); }

float VirtualJoystick::WheelSteps() const {
    const float steps = controls.Player.OrbitStep().ReadFloat();
    if (steps == 0.0f) return 0.0f;
    const EventSystem* events = EventSystem::Current();
    return events && events->IsPointerOverUI(kMouseFingerId) ? 0.0f : steps;
}

// The finger's hold loop turns the view while the stick is held; keys, a pad and the wheel do it here.
void VirtualJoystick::Update() {
    JoystickCamera* cam = SpawnManager::OrbitCamera();
    // Letters typed into a name are not moves.
    if (!cam || cam->IsJoystickHeld || InputField::Focused()) return;
    const float wheel = WheelSteps();
    const bool axes =
        controls.Player.HorizontalAxis().ReadFloat() != 0.0f || controls.Player.VerticalAxis().ReadFloat() != 0.0f;
    if (!axes && wheel == 0.0f) return;
    // Two steps at the default setting add 24 degrees, before the camera is updated.
    cam->currentX += wheel * OrbitStepDegrees;
    cam->Update_CameraActual(false);
}

}  // namespace bw
