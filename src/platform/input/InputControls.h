#pragma once
#include <functional>
#include <string_view>

#include <glm/glm.hpp>

namespace bw {

// Reads one control of this frame's devices: a stick or a position as a pair, an axis in x, a key or
// button as 0 or 1 (a trigger anywhere between).
using ControlReader = std::function<glm::vec2()>;

// The reader of a control path: "<Device>/control[/part]" ("<Gamepad>/leftStick/x", "<Keyboard>/space",
// "<Mouse>/scroll"), a usage in braces ("<Joystick>/{Hatswitch}", "*/{Submit}" on any device), or "touch*"
// for any touch. Devices this machine never has (XR controllers, pens) read zero; so does a path the
// game does not know, which is logged once.
ControlReader ResolveControl(std::string_view path);

// The value of a composite from its parts: "Dpad" and "2DVector" from up, down, left and right (a unit
// pair), "1DAxis" from negative and positive.
glm::vec2 CombineComposite(std::string_view composite, const std::function<glm::vec2(std::string_view part)>& part);

}  // namespace bw
