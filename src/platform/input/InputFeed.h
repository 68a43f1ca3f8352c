#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/Controllers.h"
#include "platform/input/KeyCode.h"

namespace bw {

// Raw pointer, key and text events in arrival order, as a backend or an automation script reports them
// between frames. InputSystem drains it once per frame. Positions are screen pixels, origin bottom left.
class InputFeed {
public:
    struct Event {
        enum class Kind { PointerDown, PointerMove, PointerUp, Cancel, KeyDown, KeyUp, Text, Scroll };
        Kind kind;
        int fingerId = 0;
        glm::vec2 position{0.0f};
        KeyCode key = KeyCode::None;
        std::string text;
    };

    void PointerDown(int fingerId, glm::vec2 position);
    // A move of a finger that is not down only moves the mouse position (hover).
    void PointerMove(int fingerId, glm::vec2 position);
    void PointerUp(int fingerId, glm::vec2 position);
    void Cancel(int fingerId);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void TextInput(std::string utf8);
    // Mouse-wheel steps (x to the right, y away from the player); a frame adds up all of its steps.
    void Scroll(glm::vec2 steps);
    // The controllers as they stand now; each frame reads the latest state.
    void SetGamepad(const GamepadState& state) { gamepad_ = state; }
    void SetJoystick(const JoystickState& state) { joystick_ = state; }

    bool Empty() const { return events_.empty(); }
    std::vector<Event>& Pending() { return events_; }
    const GamepadState& gamepad() const { return gamepad_; }
    const JoystickState& joystick() const { return joystick_; }

private:
    std::vector<Event> events_;
    GamepadState gamepad_;
    JoystickState joystick_;
};

}  // namespace bw
