#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace bw {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// Drags its content inside the viewport (its own rectangle when none is set), with inertia after release
// and an elastic pull back past the edges. With snapping, a release settles on the content child (page)
// nearest the viewport's centre, or the next one in the direction of a flick. Real time throughout.
class ScrollRect : public Cloneable<ScrollRect>, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to pull back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    bool snapping = false;
    float snapSeconds = 0.25f;
    float flickSpeed = 800.0f;         // canvas units per second for a release to go one page on
    float scrollSensitivity = 120.0f;  // canvas units per wheel step; with snapping a step is a page
    Event<int> onPageChanged;

    glm::vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    // Pages are the active children of the content.
    int PageCount() const;
    int currentPage() const { return currentPage_; }
    // Glides to page (clamped to the pages there are); raises onPageChanged when the page changes.
    void SnapTo(int page);
    // The page whose centre is nearest the viewport's centre, or -1 without pages.
    int NearestPage() const;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    // The wheel moves the content as a drag would, kept inside its bounds.
    void OnScroll(const PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    Rect ViewRect() const;
    glm::vec2 AxisMask() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    glm::vec2 ContentUnitScale() const;
    glm::vec2 PointerInCanvas(glm::vec2 screen) const;
    // Anchored-position change that brings the content, moved by delta, back inside the bounds.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    glm::vec2 PageTarget(int page) const;
    int ReleasePage() const;
    void SetContentPosition(glm::vec2 position);
    void Settle(float dt);

    bool dragging_ = false;
    bool snappingNow_ = false;
    float snapProgress_ = 0.0f;
    glm::vec2 snapFrom_{0.0f};
    glm::vec2 snapTo_{0.0f};
    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    int currentPage_ = 0;
    int dragStartPage_ = 0;
};

}  // namespace bw
