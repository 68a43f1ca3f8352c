#include "app/WindowInput.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/input/InputFeed.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace bw {
namespace {

// The mouse is the game's touch 0, as a first finger is on a phone.
int FingerOf(int id) { return id < 0 ? 0 : id; }

}  // namespace

void WindowInput::OnPause(bool paused) {
    Application::isPaused = paused;
    engine_.SetPaused(paused);
}

void WindowInput::OnPointerDown(int id, glm::vec2 px) { feed_.PointerDown(FingerOf(id), px); }
void WindowInput::OnPointerMove(int id, glm::vec2 px) { feed_.PointerMove(FingerOf(id), px); }
void WindowInput::OnPointerUp(int id, glm::vec2 px) { feed_.PointerUp(FingerOf(id), px); }
void WindowInput::OnPointerCancel(int id) { feed_.Cancel(FingerOf(id)); }
// A move of the mouse's touch while it is up only moves the mouse position.
void WindowInput::OnHover(glm::vec2 px) { feed_.PointerMove(kMouseFingerId, px); }
void WindowInput::OnScroll(glm::vec2 steps) { feed_.Scroll(steps); }

void WindowInput::OnKey(std::string_view name, bool down, bool repeat) {
    if (repeat) return;
    const std::optional<KeyCode> key = KeyCodeFromName(name);
    if (!key) return;
    if (down) {
        feed_.KeyDown(*key);
    } else {
        feed_.KeyUp(*key);
    }
}

void WindowInput::OnText(std::string_view utf8) { feed_.TextInput(std::string(utf8)); }

}  // namespace bw
