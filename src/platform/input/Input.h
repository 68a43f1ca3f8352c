#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/Controllers.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace bw {

class InputSystem;

// This frame's touches, keys and typed text. Written once per frame by InputSystem::PollInput; read by
// everyone. Values stay the same for the whole frame.
class Input {
public:
    static int touchCount() { return static_cast<int>(touches_.size()); }
    // A copy of touch i; an index out of range logs and gives a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches() { return touches_; }

    static bool GetKey(KeyCode key) { return Read(held_, key); }
    static bool GetKeyDown(KeyCode key) { return Read(pressed_, key); }
    static bool GetKeyUp(KeyCode key) { return Read(released_, key); }

    // Button 0 is the mouse's touch (kMouseFingerId); 1 and 2 are KeyCode::Mouse1 and Mouse2.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, origin bottom left: the last position any pointer reported.
    static glm::vec2 mousePosition() { return mousePosition_; }

    // Mouse-wheel steps of this frame (x to the right, y away from the player).
    static glm::vec2 mouseScrollDelta() { return scrollDelta_; }
    // The game pad and the plain joystick as they stood at the start of the frame.
    static const GamepadState& gamepad() { return gamepad_; }
    static const JoystickState& joystick() { return joystick_; }

    // UTF-8 text typed during the last frame.
    static const std::string& inputString() { return inputString_; }

    // Forget everything (tests, scene reload).
    static void Reset();

private:
    friend class InputSystem;
    static constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    // False for a value outside the enumeration (KeyCode::Count or a cast integer).
    static bool Read(const std::array<bool, kKeyCount>& keys, KeyCode key) {
        return Index(key) < kKeyCount && keys[Index(key)];
    }
    static const Touch* FindTouch(int fingerId);

    static inline std::vector<Touch> touches_;
    static inline std::array<bool, kKeyCount> held_{};
    static inline std::array<bool, kKeyCount> pressed_{};
    static inline std::array<bool, kKeyCount> released_{};
    static inline glm::vec2 mousePosition_{0.0f};
    static inline glm::vec2 scrollDelta_{0.0f};
    static inline GamepadState gamepad_;
    static inline JoystickState joystick_;
    static inline std::string inputString_;
};

}  // namespace bw
