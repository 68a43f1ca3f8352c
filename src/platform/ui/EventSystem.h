#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace bw {

class Graphic;

// Turns the frame's touches into pointer events on the interface (one per scene). The target of a
// pointer is the top-most ray-target graphic under it, in draw order (root canvas sortingOrder, then
// hierarchy order, later siblings and children on top), whose canvas-group chain blocks rays. Events go
// to the nearest handler at or above that graphic, and only when its canvas-group chain is interactable:
// a panel that is shown but not interactable swallows touches without reacting to them.
class EventSystem : public Cloneable<EventSystem> {
public:
    float dragThreshold = 10.0f;  // screen pixels a pointer moves before a drag begins

    EventSystem() = default;
    // A copy starts with no pointers held.
    EventSystem(const EventSystem& other) : Cloneable(other), dragThreshold(other.dragThreshold) {}

    // The event system of the current scene, or null.
    static EventSystem* Current() { return current_.Get(); }

    // Whether that finger (or, for the mouse's id without a touch, the mouse) is over an element.
    bool IsPointerOverUI(int fingerId) const;
    // The object of the top-most target at a screen point, or null.
    GameObject* RaycastTop(glm::vec2 screenPoint) const;

    // The top-most active, visible (effective alpha > 0), interactable element with this object name that
    // takes taps and that nothing covers at its centre, or null; why (when given) says what was wrong with
    // the element found under that name.
    GameObject* FindTappable(std::string_view name, std::string* why = nullptr) const;
    // Whether the current event system has such an element now; false without one.
    static bool IsTappable(std::string_view name) {
        const EventSystem* events = Current();
        return events != nullptr && events->FindTappable(name) != nullptr;
    }
    // Presses and releases a pointer at the element's centre at once, through the same routing as a
    // finger. False, with a warning saying why (also put in why), when it is not tappable.
    bool Tap(std::string_view name, std::string* why = nullptr);
    // The same for an element at hand, quietly: false when a finger could not tap it now (hidden, not
    // interactable, covered). Keys and pads press the controls a finger would.
    bool TapElement(GameObject& element);

    // Pointer events by hand (the frame's touches use these too). Screen pixels.
    void PointerDown(int pointerId, glm::vec2 position);
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position, bool canceled = false);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Pointer {
        PointerEventData data;
        Ref<Component> down;   // the IPointerDownHandler that got the press
        Ref<Component> click;  // the IPointerClickHandler that may get the click
        Ref<Component> drag;   // the IDragHandler that may get the drag
    };
    Pointer* FindPointer(int pointerId);
    // Why the element cannot be tapped now (empty when it can).
    std::string CoveredOrRefused(const GameObject& element, std::string_view name) const;
    // The wheel's steps of this frame go to the scroll handler under the mouse.
    void RouteScroll();
    void BeginDrag(Pointer& pointer);
    std::vector<const Graphic*> DrawOrder() const;

    std::vector<Pointer> pointers_;
    static inline Ref<EventSystem> current_;
};

}  // namespace bw
