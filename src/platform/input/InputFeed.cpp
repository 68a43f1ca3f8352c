/*
 * Appends each reported event to one list in arrival order and fills the fields its kind does not
 * use with neutral values. Nothing is merged or applied here; InputSystem takes the list through
 * Pending and puts back what has to wait.
 */
#include "platform/input/InputFeed.h"

#include <utility>

namespace bw {

void InputFeed::PointerDown(int fingerId, glm::vec2 position) {
    events_.push_back({Event::Kind::PointerDown, fingerId, position, KeyCode::None, {}});
}
void InputFeed::PointerMove(int fingerId, glm::vec2 position) {
    events_.push_back({Event::Kind::PointerMove, fingerId, position, KeyCode::None, {}});
}
void InputFeed::PointerUp(int fingerId, glm::vec2 position) {
    events_.push_back({Event::Kind::PointerUp, fingerId, position, KeyCode::None, {}});
}
void InputFeed::Cancel(int fingerId) {
    // Without a position of its own, a cancel leaves the finger where it last was.
    events_.push_back({Event::Kind::Cancel, fingerId, glm::vec2(0.0f), KeyCode::None, {}});
}
void InputFeed::KeyDown(KeyCode key) { events_.push_back({Event::Kind::KeyDown, 0, glm::vec2(0.0f), key, {}}); }
void InputFeed::KeyUp(KeyCode key) { events_.push_back({Event::Kind::KeyUp, 0, glm::vec2(0.0f), key, {}}); }
void InputFeed::Scroll(glm::vec2 steps) { events_.push_back({Event::Kind::Scroll, 0, steps, KeyCode::None, {}}); }
void InputFeed::TextInput(std::string utf8) {
    events_.push_back({Event::Kind::Text, 0, glm::vec2(0.0f), KeyCode::None, std::move(utf8)});
}

}  // namespace bw
