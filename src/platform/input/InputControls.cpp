/*
 * Turns a textual control path into a callable that reads the current device state from Input each
 * time it runs. ResolveControl splits the device from the control, Resolve tries the control as a
 * whole before peeling off a trailing part, and DeviceControl passes the name to the resolver of
 * that device. Names are compared only while resolving: the readers capture enumerators or other
 * readers, not the path, so they may outlive its text. Inside, a null reader means an unknown
 * name; callers outside get a zero reader instead. CombineComposite works apart from this and
 * merges part values that its caller supplies.
 */
#include "platform/input/InputControls.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"

namespace bw {
namespace {

using Named = std::pair<std::string_view, std::string_view>;

// The state goes into x because single values are read from there, by CombineComposite among
// others.
glm::vec2 Flag(bool on) { return {on ? 1.0f : 0.0f, 0.0f}; }

// The positive half of one side of a pair: "up" of a stick reads how far it leans up.
ControlReader Part(ControlReader whole, std::string_view part) {
    // Whatever side is asked for, the result moves into x. With a stick at (-0.6, 0.3), "left"
    // reads 0.6, "right" reads 0 and "up" reads 0.3, while "x" keeps its sign and reads -0.6. An
    // unknown part gives null, which ends up as a reported path in ResolveControl.
    if (part == "x") return [whole] { return glm::vec2(whole().x, 0.0f); };
    if (part == "y") return [whole] { return glm::vec2(whole().y, 0.0f); };
    if (part == "up") return [whole] { return glm::vec2(std::max(whole().y, 0.0f), 0.0f); };
    if (part == "down") return [whole] { return glm::vec2(std::max(-whole().y, 0.0f), 0.0f); };
    if (part == "left") return [whole] { return glm::vec2(std::max(-whole().x, 0.0f), 0.0f); };
    if (part == "right") return [whole] { return glm::vec2(std::max(whole().x, 0.0f), 0.0f); };
    return nullptr;
}

// Opposite directions cancel out, so left and right together read 0 in x.
glm::vec2 Dpad(bool up, bool down, bool left, bool right) {
    glm::vec2 v{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)};
    // A diagonal (1, 1) has length 1.41 and becomes about (0.71, 0.71), so it is no stronger than
    // a single direction. The length test also keeps the zero pair away from normalize, which
    // would divide by zero.
    return glm::length(v) > 1.0f ? glm::normalize(v) : v;
}

ControlReader GamepadAxisReader(GamepadAxis x, GamepadAxis y) {
    // Only the axis names are captured; the gamepad is looked up on each call, so one reader
    // follows the state from frame to frame.
    return [x, y] { return glm::vec2(Input::gamepad().Axis(x), Input::gamepad().Axis(y)); };
}

ControlReader GamepadButtonReader(GamepadButton button) {
    return [button] { return Flag(Input::gamepad().Button(button)); };
}

// Names must match exactly, including case. "leftStick/x" finds nothing here at first; Resolve
// then asks again for "leftStick" alone.
ControlReader GamepadControl(std::string_view name) {
    using B = GamepadButton;
    using A = GamepadAxis;
    if (name == "leftStick") return GamepadAxisReader(A::LeftX, A::LeftY);
    if (name == "rightStick") return GamepadAxisReader(A::RightX, A::RightY);
    if (name == "leftTrigger") return [] { return glm::vec2(Input::gamepad().Axis(A::LeftTrigger), 0.0f); };
    if (name == "rightTrigger") return [] { return glm::vec2(Input::gamepad().Axis(A::RightTrigger), 0.0f); };
    if (name == "dpad") {
        return [] {
            const GamepadState& g = Input::gamepad();
            return Dpad(g.Button(B::DpadUp), g.Button(B::DpadDown), g.Button(B::DpadLeft), g.Button(B::DpadRight));
        };
    }
    static constexpr std::array<std::pair<std::string_view, B>, 10> kButtons = {{
        {"buttonSouth", B::South},
        {"buttonEast", B::East},
        {"buttonWest", B::West},
        {"buttonNorth", B::North},
        {"select", B::Select},
        {"start", B::Start},
        {"leftStickPress", B::LeftStickPress},
        {"rightStickPress", B::RightStickPress},
        {"leftShoulder", B::LeftShoulder},
        {"rightShoulder", B::RightShoulder},
    }};
    for (const auto& [buttonName, button] : kButtons) {
        if (name == buttonName) return GamepadButtonReader(button);
    }
    return nullptr;
}

ControlReader JoystickControl(std::string_view name) {
    if (name == "stick") return [] { return Input::joystick().stick; };
    if (name == "{Hatswitch}") return [] { return Input::joystick().hat; };
    if (name == "trigger" || name == "{PrimaryTrigger}") return [] { return Flag(Input::joystick().trigger); };
    return nullptr;
}

ControlReader KeyboardControl(std::string_view name) {
    static constexpr std::array<Named, 3> kAliases = {{
        {"leftCtrl", "LeftControl"},
        {"rightCtrl", "RightControl"},
        {"numpadEnter", "KeypadEnter"},
    }};
    // These spellings are missing from the key name table, so they are swapped for names it has.
    // No replacement is itself an alias, so a name changes at most once.
    for (const auto& [alias, keyName] : kAliases) {
        if (name == alias) name = keyName;
    }
    const std::optional<KeyCode> key = KeyCodeFromName(name);
    if (!key) return nullptr;
    // The key is copied out of the optional, which is gone by the time the reader runs.
    return [code = *key] { return Flag(Input::GetKey(code)); };
}

// The first touch, or none.
const Touch* FirstTouch() { return Input::touches().empty() ? nullptr : &Input::touches().front(); }

ControlReader PointerControl(std::string_view name) {
    if (name == "position") return [] { return Input::mousePosition(); };
    // The movement belongs to the first touch, so a pointer that hovers without being down reads
    // zero here although its position changes.
    if (name == "delta") return [] { return FirstTouch() ? FirstTouch()->deltaPosition : glm::vec2(0.0f); };
    if (name == "press") return [] { return Flag(Input::touchCount() > 0); };
    return nullptr;
}

ControlReader MouseControl(std::string_view name) {
    if (name == "leftButton") return [] { return Flag(Input::GetMouseButton(0)); };
    if (name == "rightButton") return [] { return Flag(Input::GetMouseButton(1)); };
    if (name == "middleButton") return [] { return Flag(Input::GetMouseButton(2)); };
    if (name == "scroll") return [] { return Input::mouseScrollDelta(); };
    // Names that are not special to the mouse, such as "position", are shared with the plain
    // pointer.
    return PointerControl(name);
}

ControlReader TouchscreenControl(std::string_view name) {
    if (name == "primaryTouch/tap") {
        // Reads 1 only while the first touch is in its Ended phase; a canceled touch does not
        // count, and neither duration nor distance is checked.
        return [] { return Flag(FirstTouch() && FirstTouch()->phase == TouchPhase::Ended); };
    }
    if (name == "touch*/position" || name == "primaryTouch/position") {
        return [] { return FirstTouch() ? FirstTouch()->position : glm::vec2(0.0f); };
    }
    if (name == "touch*/press" || name == "primaryTouch/press") return [] { return Flag(Input::touchCount() > 0); };
    return nullptr;
}

// Submit and Cancel on every device that has them.
ControlReader UsageControl(std::string_view usage) {
    if (usage == "{Submit}") {
        return [] {
            return Flag(Input::GetKey(KeyCode::Return) || Input::GetKey(KeyCode::KeypadEnter) ||
                        Input::gamepad().Button(GamepadButton::South));
        };
    }
    if (usage == "{Cancel}") {
        return [] { return Flag(Input::GetKey(KeyCode::Escape) || Input::gamepad().Button(GamepadButton::East)); };
    }
    return nullptr;
}

// A real reader rather than null, so the result can be called without a check. For devices that
// are known but absent it also keeps the path from being reported as unknown.
ControlReader Zero() {
    return [] { return glm::vec2(0.0f); };
}

ControlReader DeviceControl(std::string_view device, std::string_view control) {
    if (device == "Gamepad") return GamepadControl(control);
    if (device == "Joystick") return JoystickControl(control);
    if (device == "Keyboard") return KeyboardControl(control);
    if (device == "Mouse") return MouseControl(control);
    if (device == "Pointer") return PointerControl(control);
    if (device == "Touchscreen") return TouchscreenControl(control);
    if (device == "*") return UsageControl(control);
    // No pens and no XR controllers on the machines the game runs on.
    if (device == "Pen" || device == "XRController") return Zero();
    return nullptr;
}

ControlReader Resolve(std::string_view device, std::string_view control) {
    // The whole name goes first because some controls contain a slash themselves:
    // "primaryTouch/position" must not be split into a control and a part.
    if (ControlReader whole = DeviceControl(device, control)) return whole;
    // "leftStick/x": a part of a pair.
    const size_t slash = control.rfind('/');
    // The split is at the last slash, so "primaryTouch/position/x" becomes "primaryTouch/position"
    // and "x".
    if (slash == std::string_view::npos) return nullptr;
    ControlReader whole = DeviceControl(device, control.substr(0, slash));
    return whole ? Part(std::move(whole), control.substr(slash + 1)) : nullptr;
}

void ReportUnknown(std::string_view path) {
    static std::set<std::string, std::less<>> reported;
    // The set lives as long as the program, and insert reports true only for a new entry, so
    // resolving the same path again stays silent.
    if (reported.insert(std::string(path)).second) log::Warning("Input: no control \"" + std::string(path) + "\"");
}

}  // namespace

ControlReader ResolveControl(std::string_view path) {
    std::string_view device = "*";
    std::string_view control = path;
    if (path.starts_with('<')) {
        const size_t close = path.find('>');
        if (close == std::string_view::npos) {
            ReportUnknown(path);
            return Zero();
        }
        // In "<Mouse>/scroll" the closing bracket is at index 6, so the device is the 5 characters
        // from index 1.
        device = path.substr(1, close - 1);
        control = path.substr(close + 1);
    } else if (path.starts_with("*")) {
        control = path.substr(1);
    }
    if (control.starts_with('/')) control.remove_prefix(1);
    ControlReader reader = Resolve(device, control);
    if (reader) return reader;
    ReportUnknown(path);
    return Zero();
}

glm::vec2 CombineComposite(std::string_view composite, const std::function<glm::vec2(std::string_view part)>& part) {
    // Parts count as on from half way, so a stick leaning 0.4 gives nothing and one leaning 0.6
    // gives a full direction.
    const auto on = [&](std::string_view name) { return part(name).x >= 0.5f; };
    // No threshold here: positive at 1 and negative at 0.25 give 0.75, and two fully pressed parts
    // cancel to 0.
    if (composite == "1DAxis") return {part("positive").x - part("negative").x, 0.0f};
    if (composite == "Dpad" || composite == "2DVector") return Dpad(on("up"), on("down"), on("left"), on("right"));
    return glm::vec2(0.0f);
}

}  // namespace bw
