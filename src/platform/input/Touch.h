#pragma once
#include <glm/glm.hpp>

namespace bw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame. Positions are screen pixels, origin bottom left.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// The mouse's left button is reported as the touch with this finger id.
constexpr int kMouseFingerId = 0;

}  // namespace bw
