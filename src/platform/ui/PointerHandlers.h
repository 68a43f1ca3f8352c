#pragma once
#include <glm/glm.hpp>

namespace bw {

// One pointer event. Transient: valid only during the handler call.
struct PointerEventData {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom left
    glm::vec2 delta{0.0f};          // since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};  // where the pointer went down
    bool dragging = false;
    glm::vec2 scrollDelta{0.0f};  // wheel steps (x to the right, y away from the player)
};

// Components implement these to receive pointer events from the EventSystem. An event goes to the
// nearest active, enabled component at or above the top-most hit that implements the interface.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Down and up over the same handler, with no drag taken over by another object in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// A drag starts once the pointer moved more than the event system's threshold from where it went down;
// a press on another object under the pointer is then cancelled (it gets its up, never a click).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& /*data*/) {}
};

// The mouse wheel turned over the element.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

}  // namespace bw
