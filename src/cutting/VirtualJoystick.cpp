#include "cutting/VirtualJoystick.h"

#include "core/GameController.h"
#include "cutting/JoystickCamera.h"
#include "cutting/SpawnManager.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace bw {
namespace {

// The keyboard stands in for the input action's axis: arrows or WASD, -1..1.
float KeyAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) {
    float v = 0.0f;
    if (Input::GetKey(negative) || Input::GetKey(negativeAlt)) v -= 1.0f;
    if (Input::GetKey(positive) || Input::GetKey(positiveAlt)) v += 1.0f;
    return v;
}

}  // namespace

glm::vec3 VirtualJoystick::InputFor(glm::vec2 p, glm::vec2 size) {
    if (size.x <= 0.0f || size.y <= 0.0f) return glm::vec3(0.0f);
    glm::vec3 v{2.0f * p.x / size.x + 1.0f, 0.0f, 2.0f * p.y / size.y - 1.0f};
    if (glm::length(v) > 1.0f) v = glm::normalize(v);
    return v;
}

void VirtualJoystick::OnPointerDown(const PointerEventData& ped) {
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

float VirtualJoystick::Horizontal() const {
    float v = InputVector.x;
    if (v == 0.0f) v = KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    return v * PrimaryMultiplier * Time::deltaTime;
}

float VirtualJoystick::Vertical() const {
    float v = InputVector.z;
    if (v == 0.0f) v = KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    return v * PrimaryMultiplier * Time::deltaTime;
}

}  // namespace bw
