#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace bw {

class Canvas;
class RectTransform;

// Something drawn in an interface rectangle. raycastTarget makes it catch pointer events (and block
// those behind it) wherever its rectangle is, whatever its alpha.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    // The object's RectTransform, or null when the object was not made with one.
    RectTransform* rectTransform() const;
    // Nearest canvas at or above this object, or null.
    Canvas* canvas() const;
    // Colour with the canvas-group alpha applied: what is drawn.
    glm::vec4 EffectiveColor() const;
    // Whether a pointer at this screen point lands on it: active and enabled, a ray target, in a canvas
    // chain that takes input, inside its rectangle and every enabled clipping mask above it.
    bool Raycast(glm::vec2 screenPoint) const;
};

}  // namespace bw
