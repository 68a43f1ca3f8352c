/*
 * Turns touches and mouse scrolling into handler calls on interface elements. Each frame Update
 * sends the scroll, then feeds every touch by phase to PointerDown, PointerMove or PointerUp. A
 * press records its handlers in pointers_, and later moves and the release go to those handlers,
 * not to whatever lies under the finger by then. Tap and TapElement use the same press and release
 * after checking that the element can be reached. Handlers may call back in and change pointers_,
 * so the code works on copies while calling them.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace bw {
namespace {

constexpr int kTapPointerId = -1000;  // automation taps, apart from every finger

bool Reacts(const Component& c) { return c.IsActiveAndEnabled() && CanvasGroup::GroupInteractable(c.gameObject()); }

// The nearest active, enabled handler at or above the object. It may sit in a non-interactable group:
// it then keeps the event from reaching handlers further up, as the element on top took the touch.
template <class H>
Component* FindHandler(const GameObject* from) {
    for (const Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return c.get();
        }
    }
    return nullptr;
}

// Checked again at each delivery, so a handler that was disabled or made non-interactable after
// the press gets no further calls. An empty reference gives null.
template <class H>
H* As(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c && Reacts(*c) ? dynamic_cast<H*>(c) : nullptr;
}

// The object counts as its own ancestor, and a null object, meaning nothing was hit, gives false.
bool IsSelfOrAncestor(const GameObject& ancestor, const GameObject* object) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() == &ancestor) return true;
    }
    return false;
}

// The cast is unchecked, so the element must have a RectTransform.
glm::vec2 CentreOf(const GameObject& element) {
    return static_cast<const RectTransform&>(element.transform()).WorldRect().center();
}

// An object without a Selectable is judged by its canvas groups alone.
bool ElementInteractable(const GameObject& o) {
    const Selectable* s = o.GetComponent<Selectable>();
    return CanvasGroup::GroupInteractable(o) && (!s || s->IsInteractable());
}

// A ray-target graphic on the object or below it catches the tap for it.
bool TakesTaps(const GameObject& o) {
    for (const Graphic* g : o.GetComponentsInChildren<Graphic>()) {
        if (g->raycastTarget && g->IsActiveAndEnabled()) return true;
    }
    return false;
}

// Null when a tap on the element can work; otherwise what stands in the way.
const char* Refusal(const GameObject& o) {
    // The first obstacle found is the one reported. Texts are literals, so the returned pointer
    // stays valid.
    if (!o.activeInHierarchy()) return "is inactive";
    if (!Canvas::ChainTakesInput(o)) return "is on a canvas that is disabled or takes no input";
    if (CanvasGroup::GroupAlpha(o) <= 0.0f) return "is invisible (canvas-group alpha 0)";
    if (!CanvasGroup::GroupBlocksRaycasts(o)) return "is in a canvas group that does not block rays";
    if (!ElementInteractable(o)) return "is not interactable";
    if (!TakesTaps(o)) return "has no enabled ray-target graphic on it or below it";
    return nullptr;
}

// "\"name\" what", built by appending (GCC 12 warns falsely on chained string additions here).
std::string Explain(std::string_view name, std::string_view what, std::string_view other = {}) {
    std::string line = "\"";
    line.append(name).append("\" ").append(what);
    if (!other.empty()) line.append(" \"").append(other).append("\"");
    return line;
}

// Root canvases in draw order (later ones on top); disabled and inactive ones too when asked.
std::vector<Canvas*> RootCanvases(const Scene& scene, bool includeHidden) {
    std::vector<Canvas*> roots = scene.FindObjectsOfType<Canvas>(includeHidden);
    // Nested canvases are dropped because their graphics are already found in the root's subtree;
    // keeping them would list those twice.
    std::erase_if(roots, [includeHidden](const Canvas* c) {
        return !c->IsRootCanvas() || (!includeHidden && !c->IsActiveAndEnabled());
    });
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

// Interface objects with this name, the top-most first.
std::vector<GameObject*> ElementsNamed(const Scene& scene, std::string_view name) {
    std::vector<GameObject*> found;
    // Hidden canvases and inactive children are included so that a failed tap can say why the
    // element cannot be used instead of claiming the name does not exist.
    const std::vector<Canvas*> roots = RootCanvases(scene, true);
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        const auto rects = (*root)->gameObject().GetComponentsInChildren<RectTransform>(true);
        // Children are listed in draw order, so reading backwards puts the element drawn last
        // first.
        for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
            if ((*it)->gameObject().name == name) found.push_back(&(*it)->gameObject());
        }
    }
    return found;
}

}  // namespace

void EventSystem::Awake() {
    // The first one to wake stays current; a later one leaves the shared reference alone.
    if (current_ && current_.Get() != this) {
        log::Warning("a second EventSystem on \"" + gameObject().name + "\" is ignored");
        return;
    }
    current_ = this;
}

void EventSystem::OnDestroy() {
    // Another instance going away must not clear the current one.
    if (current_ == this) current_.Reset();
}

void EventSystem::Update() {
    RouteScroll();
    for (const Touch& touch : Input::touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                PointerDown(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
                PointerMove(touch.fingerId, touch.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                // The final position is sent as a move first, so a last stretch of movement
                // reaches the drag handler, or even starts the drag, before the release ends it.
                PointerMove(touch.fingerId, touch.position);
                PointerUp(touch.fingerId, touch.position);
                break;
            case TouchPhase::Canceled:
                // A cancelled touch still releases the pressed control, so it does not stay down,
                // but makes no click.
                PointerUp(touch.fingerId, touch.position, true);
                break;
        }
    }
}

std::vector<const Graphic*> EventSystem::DrawOrder() const {
    std::vector<const Graphic*> order;
    for (const Canvas* root : RootCanvases(scene(), false)) {
        for (const Graphic* g : root->gameObject().GetComponentsInChildren<Graphic>()) order.push_back(g);
    }
    return order;
}

GameObject* EventSystem::RaycastTop(glm::vec2 screenPoint) const {
    const std::vector<const Graphic*> order = DrawOrder();
    // Searches from the last drawn to the first, so the graphic the user sees on top wins. A
    // graphic in a group that does not block rays is passed over and the one beneath it can be
    // hit.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Graphic* g = *it;
        if (g->Raycast(screenPoint) && CanvasGroup::GroupBlocksRaycasts(g->gameObject())) return &g->gameObject();
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId == fingerId) return RaycastTop(touch.position) != nullptr;
    }
    // With no touch of that id, the mouse is still tested at its present position, so hovering
    // counts without a press. Other ids give false.
    return fingerId == kMouseFingerId && RaycastTop(Input::mousePosition()) != nullptr;
}

// Points into pointers_, so the result is good only until a pointer is added or removed.
EventSystem::Pointer* EventSystem::FindPointer(int pointerId) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [pointerId](const Pointer& p) { return p.data.fingerId == pointerId; });
    return it == pointers_.end() ? nullptr : &*it;
}

void EventSystem::PointerDown(int pointerId, glm::vec2 position) {
    // A second press with an id still held first cancels the old one, so its control gets its
    // release and the id stays unique in the list.
    if (FindPointer(pointerId)) PointerUp(pointerId, position, true);
    GameObject* hit = RaycastTop(position);
    // Focus ends before the new press is delivered. A press on the field itself or on something
    // inside it keeps the focus; a press on empty space ends it.
    if (InputField* focused = InputField::Focused(); focused && !IsSelfOrAncestor(focused->gameObject(), hit)) {
        focused->DeactivateInputField();
    }
    Pointer pointer;
    pointer.data.fingerId = pointerId;
    pointer.data.position = pointer.data.pressPosition = position;
    // The three handlers are looked up separately and may sit on different objects: on a button
    // inside a scrolling list, press and click can belong to the button and the drag to the list.
    pointer.down = FindHandler<IPointerDownHandler>(hit);
    pointer.click = FindHandler<IPointerClickHandler>(hit);
    pointer.drag = FindHandler<IDragHandler>(hit);
    // Stored before the handler runs, so a handler that releases this pointer finds it. The call
    // itself uses the local copy, which a growing list cannot move.
    pointers_.push_back(pointer);
    if (auto* h = As<IPointerDownHandler>(pointer.down)) h->OnPointerDown(pointer.data);
}

void EventSystem::PointerMove(int pointerId, glm::vec2 position) {
    Pointer* pointer = FindPointer(pointerId);
    if (!pointer || position == pointer->data.position) return;
    pointer->data.delta = position - pointer->data.position;
    pointer->data.position = position;
    if (pointer->data.dragging) {
        const Pointer copy = *pointer;  // the handler may press or release pointers
        if (auto* h = As<IDragHandler>(copy.drag)) h->OnDrag(copy.data);
    } else if (pointer->drag && glm::length(position - pointer->data.pressPosition) >= dragThreshold) {
        BeginDrag(*pointer);
    }
}

// The press moves to the dragged object: any other pressed control is released without a click.
void EventSystem::BeginDrag(Pointer& pointer) {
    pointer.data.dragging = true;
    const GameObject* dragged = &pointer.drag->gameObject();
    Ref<Component> released;
    // If the pressed control is on the dragged object itself, it stays pressed and gets its
    // release when the finger lifts.
    if (pointer.down && &pointer.down->gameObject() != dragged) {
        released = pointer.down;
        pointer.down.Reset();
    }
    // Cleared even when no press handler was found, so a drag on a list cannot end as a click on
    // an item in it.
    if (pointer.click && &pointer.click->gameObject() != dragged) pointer.click.Reset();
    // From here on handlers run and may change pointers_, after which the reference could dangle.
    const Pointer copy = pointer;
    if (auto* h = As<IPointerUpHandler>(released)) h->OnPointerUp(copy.data);
    if (auto* h = As<IDragHandler>(copy.drag)) {
        h->OnBeginDrag(copy.data);
        // Sent right after the begin, so the movement that crossed the threshold is not lost to
        // the handler.
        h->OnDrag(copy.data);
    }
}

void EventSystem::PointerUp(int pointerId, glm::vec2 position, bool canceled) {
    Pointer* found = FindPointer(pointerId);
    if (!found) return;
    Pointer pointer = *found;
    // Removed before any handler is called, so a handler that presses or releases the same id
    // starts from a clean state and this release cannot run twice.
    std::erase_if(pointers_, [pointerId](const Pointer& p) { return p.data.fingerId == pointerId; });
    pointer.data.delta = position - pointer.data.position;
    pointer.data.position = position;
    // The order is release, click, end of drag.
    if (auto* h = As<IPointerUpHandler>(pointer.down)) h->OnPointerUp(pointer.data);
    // Looked up after the release handler has run, so what it hid or moved counts. The click needs
    // the same handler as at the press, not the same graphic: pressing a button's icon and letting
    // go on its label still clicks.
    const bool overClickTarget =
        pointer.click && FindHandler<IPointerClickHandler>(RaycastTop(position)) == pointer.click.Get();
    if (!canceled && overClickTarget) {
        if (auto* h = As<IPointerClickHandler>(pointer.click)) h->OnPointerClick(pointer.data);
    }
    if (pointer.data.dragging) {
        if (auto* h = As<IDragHandler>(pointer.drag)) h->OnEndDrag(pointer.data);
    }
}

// An empty result means a tap at the element's centre lands on it or on something below it in the
// tree.
std::string EventSystem::CoveredOrRefused(const GameObject& element, std::string_view name) const {
    if (const char* refusal = Refusal(element)) return Explain(name, refusal);
    const GameObject* hit = RaycastTop(CentreOf(element));
    if (IsSelfOrAncestor(element, hit)) return {};
    return hit ? Explain(name, "is covered by", hit->name) : Explain(name, "is off screen or clipped at its centre");
}

GameObject* EventSystem::FindTappable(std::string_view name, std::string* why) const {
    const std::vector<GameObject*> named = ElementsNamed(scene(), name);
    GameObject* target = nullptr;
    // Of several elements with the name, the top-most usable one is taken. If that one turns out
    // to be covered, the others are not tried.
    for (GameObject* o : named) {
        if (!Refusal(*o)) {
            target = o;
            break;
        }
    }
    if (!target) {
        // When the name exists, each element with it was refused above, so the refusal text for
        // the front one is not null.
        if (why)
            *why = named.empty() ? Explain(name, "is the name of no interface element")
                                 : Explain(name, Refusal(*named.front()));
        return nullptr;
    }
    const std::string reason = CoveredOrRefused(*target, name);
    if (!reason.empty()) {
        if (why) *why = reason;
        return nullptr;
    }
    return target;
}

bool EventSystem::TapElement(GameObject& element) {
    if (!CoveredOrRefused(element, element.name).empty()) return false;
    const glm::vec2 centre = CentreOf(element);
    // Press and release share one point in one call, so no drag can start in between. True means
    // the tap was sent, even if no handler took it.
    PointerDown(kTapPointerId, centre);
    PointerUp(kTapPointerId, centre);
    return true;
}

void EventSystem::RouteScroll() {
    const glm::vec2 steps = Input::mouseScrollDelta();
    if (steps == glm::vec2(0.0f)) return;
    Component* handler = FindHandler<IScrollHandler>(RaycastTop(Input::mousePosition()));
    // The nearest scroll handler keeps the event even when it cannot react; nothing further up
    // gets it instead.
    if (!handler || !Reacts(*handler)) return;
    PointerEventData data;
    data.fingerId = kMouseFingerId;
    data.position = Input::mousePosition();
    data.scrollDelta = steps;
    // The search matched this same type, so the cast cannot give null.
    dynamic_cast<IScrollHandler*>(handler)->OnScroll(data);
}

bool EventSystem::Tap(std::string_view name, std::string* why) {
    std::string reason;
    GameObject* target = FindTappable(name, &reason);
    if (!target) {
        log::Warning("Tap: " + reason);
        if (why) *why = reason;
        return false;
    }
    const glm::vec2 centre = CentreOf(*target);
    // The handlers run before this returns, so the caller can look at the effects of the click at
    // once.
    PointerDown(kTapPointerId, centre);
    PointerUp(kTapPointerId, centre);
    return true;
}

}  // namespace bw
