/*
 * Answers questions about the input state held in static members. Mouse button 0 is derived from
 * the touch with kMouseFingerId, while buttons 1 and 2 go through the key arrays; other button
 * numbers read as false.
 */
#include "platform/input/Input.h"

#include "platform/core/Log.h"

namespace bw {

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        log::Warning("Input::GetTouch: index " + std::to_string(index) + " out of range (" +
                     std::to_string(touchCount()) + " touches)");
        return {};
    }
    return touches_[static_cast<size_t>(index)];
}

// The pointer leads into touches_ and holds only until that list changes. Null means no such
// finger is down or has just finished.
const Touch* Input::FindTouch(int fingerId) {
    for (const Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

namespace {
KeyCode MouseKey(int button) { return button == 1 ? KeyCode::Mouse1 : KeyCode::Mouse2; }
bool IsFinished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }
}  // namespace

bool Input::GetMouseButton(int button) {
    if (button == 0) {
        const Touch* t = FindTouch(kMouseFingerId);
        // A finished touch can still be in the list, so being present is not enough to count as
        // held.
        return t && !IsFinished(*t);
    }
    return button == 1 || button == 2 ? GetKey(MouseKey(button)) : false;
}

bool Input::GetMouseButtonDown(int button) {
    if (button == 0) {
        const Touch* t = FindTouch(kMouseFingerId);
        return t && t->phase == TouchPhase::Began;
    }
    return button == 1 || button == 2 ? GetKeyDown(MouseKey(button)) : false;
}

bool Input::GetMouseButtonUp(int button) {
    if (button == 0) {
        const Touch* t = FindTouch(kMouseFingerId);
        return t && IsFinished(*t);
    }
    return button == 1 || button == 2 ? GetKeyUp(MouseKey(button)) : false;
}

// Clears held_ without setting released_, so keys that were down give no GetKeyUp.
void Input::Reset() {
    touches_.clear();
    held_.fill(false);
    pressed_.fill(false);
    released_.fill(false);
    mousePosition_ = glm::vec2(0.0f);
    scrollDelta_ = glm::vec2(0.0f);
    gamepad_ = {};
    joystick_ = {};
    inputString_.clear();
}

}  // namespace bw
