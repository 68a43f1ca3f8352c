#pragma once
#include <array>
#include <cstddef>

#include <glm/glm.hpp>

namespace bw {

// Sticks and triggers of a game pad; sticks run -1..1 with up and right positive, triggers 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
// Face buttons by where they sit (South is the bottom one), then the rest.
enum class GamepadButton {
    South,
    East,
    West,
    North,
    Select,
    Start,
    LeftStickPress,
    RightStickPress,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// What the first connected game pad reports at the moment it is polled.
struct GamepadState {
    bool connected = false;
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes{};
    std::array<bool, static_cast<size_t>(GamepadButton::Count)> buttons{};

    float Axis(GamepadAxis axis) const { return axes[static_cast<size_t>(axis)]; }
    bool Button(GamepadButton button) const { return buttons[static_cast<size_t>(button)]; }
    void SetAxis(GamepadAxis axis, float value) { axes[static_cast<size_t>(axis)] = value; }
    void SetButton(GamepadButton button, bool down) { buttons[static_cast<size_t>(button)] = down; }
};

// A plain joystick (one that is not a game pad): its stick, its hat switch and its trigger.
struct JoystickState {
    bool connected = false;
    glm::vec2 stick{0.0f};  // -1..1, up and right positive
    glm::vec2 hat{0.0f};    // each -1, 0 or 1
    bool trigger = false;
};

}  // namespace bw
