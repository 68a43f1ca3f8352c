#pragma once
#include <optional>
#include <string_view>

namespace bw {

// Keys the game and the tools read. Mouse buttons 1 and 2 are keys; the left button is the mouse's touch.
enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    KeypadEnter,
    Escape,
    Space,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Mouse1,
    Mouse2,
    Count
};

// The key named as the enumerator above ("Escape", "Space", "A", "Alpha1", "F5"), ignoring case, or one
// of the short forms "Enter", "Esc", "0".."9", "Left", "Right", "Up", "Down", "Shift", "Ctrl". Empty for
// any other name (including "None" and "Count").
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace bw
