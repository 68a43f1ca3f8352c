#pragma once
#include <glm/glm.hpp>

namespace bw {

// An axis-aligned rectangle: x, y of the lower-left corner, then size. Units are the caller's (canvas
// units for interface rectangles, pixels for the screen's safe area).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 size() const { return {width, height}; }
    // Edges included, so a point on the border of two siblings hits both.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace bw
